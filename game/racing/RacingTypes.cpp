/*
 * Fills the engine's type registry with the racing mode's classes, tying each C++ type and its
 * base to the text name by which content refers to it. RegisterRacingTypes first runs the
 * registrations of the groups it builds on, then adds its own types, and ends with RegisterAITypes
 * for the drivers' states. Where a base class is registered here too, it comes before the classes
 * derived from it, and new entries should keep that order. The names are data: changing one breaks
 * the content that uses it, even though the code still compiles.
 */
#include "game/racing/RacingTypes.h"
#include "game/racing/mode/PowerupPickupUI.h"
#include "game/racing/mode/RaceResultBadge.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoView.h"
#include "framework/flow_ui/views/View.h"
#include "game/driving/VehicleCarTypes.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/racing/BreakableManager.h"
#include "game/racing/CustomPickupCollider.h"
#include "game/racing/PickupManager.h"
#include "game/racing/PickupWeightDataAsset.h"
#include "game/racing/RaceChallengeContext.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/racing/RacingSFXPlayer.h"
#include "game/racing/hud/DiscreteProgressBar.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/hud/RacePlacementAnimation.h"
#include "game/racing/hud/RaceUIPlayer.h"
#include "game/racing/hud/RacingCountdown.h"
#include "game/racing/hud/RacingLapsUIHandler.h"
#include "game/racing/hud/RacingPositionProgressBarUIHandler.h"
#include "game/racing/hud/RacingTimeDisplay.h"
#include "game/racing/hud/RacingTimeUIHandler.h"
#include "game/racing/hud/RecordTimeDisplay.h"
#include "game/racing/hud/WrongWayUIHandler.h"
#include "game/racing/mode/AIManagerSettings.h"
#include "game/racing/mode/BreakableCollider.h"
#include "game/racing/mode/CarsRenderSetup.h"
#include "game/racing/mode/IntroVideoView.h"
#include "game/racing/mode/LoadingView.h"
#include "game/racing/mode/MemoryWarningPopupView.h"
#include "game/racing/mode/PickupCollider.h"
#include "game/racing/mode/RXLoadingScreen.h"
#include "game/racing/mode/RaceControlTypes.h"
#include "game/racing/mode/TierInitializationView.h"
#include "game/racing/mode/ai/AIAnimator.h"
#include "game/racing/mode/ai/BlockState.h"
#include "game/racing/mode/ai/DoNothingState.h"
#include "game/racing/mode/ai/OvertakeState.h"
#include "game/racing/mode/ai/PickupState.h"
#include "game/racing/mode/ai/SlipStreamState.h"
#include "game/racing/mode/ai/TackleState.h"
#include "game/racing/mode/ai/UsePickupState.h"
#include "game/rendering/RenderingTypes.h"
#include "game/tracks/GameTrackTypes.h"

namespace Tamsel::Racing {

void RegisterRacingTypes() {
    // These groups go first because the racing types lean on classes that this function does not
    // register itself, such as GameSceneContext, MachineState and Flow::View.
    RegisterGameFrameworkTypes();
    RegisterRenderingTypes();
    RegisterGameTrackTypes();
    RegisterRaceControlTypes();
    RegisterVehicleCarTypes();
    Videos::RegisterVideosTypes();
    using Engine::TypeRegistry;
    // The second template argument names a single base. RacingSFXPlayer also implements
    // IRacingSFXPlayer, but that interface is not part of the entry, so the registry is told only
    // about the RaceSceneSFXPlayer side.
    TypeRegistry::Register<Audio::RacingSFXPlayer, Audio::RaceSceneSFXPlayer>("Tamsel.Racing.Audio.RacingSFXPlayer");
    TypeRegistry::Register<TierInitializationView, Flow::View>("Tamsel.Racing.TierInitializationView");
    TypeRegistry::Register<MemoryWarningPopupView, Flow::View>("Tamsel.Racing.MemoryWarningPopupView");
    TypeRegistry::Register<LoadingView, Flow::View>("Tamsel.Racing.LoadingView");
    // This view names VideoView as its base instead of the plain Flow::View that its neighbours
    // use, so it hangs one branch further along in the table.
    TypeRegistry::Register<IntroVideoView, Videos::Views::VideoView>("Tamsel.Racing.IntroVideoView");
    TypeRegistry::Register<CarsRenderSetup, Engine::Behaviour>("Tamsel.Racing.CarsRenderSetup");
    // The loading screens form a small tree: RXLoadingScreen is entered first, and the four
    // screens after it name it as their base.
    TypeRegistry::Register<RXLoadingScreen, Flow::LoadingScreens::LoadingScreen>("Tamsel.Racing.RXLoadingScreen");
    TypeRegistry::Register<BenchmarkLoadingScreen, RXLoadingScreen>("Tamsel.Racing.BenchmarkLoadingScreen");
    TypeRegistry::Register<BuilderModeLoadingScreen, RXLoadingScreen>("Tamsel.Racing.BuilderModeLoadingScreen");
    TypeRegistry::Register<ChallengeAcceptedLoadingScreen, RXLoadingScreen>(
        "Tamsel.Racing.ChallengeAcceptedLoadingScreen");
    TypeRegistry::Register<ChallengeClearedLoadingScreen, RXLoadingScreen>(
        "Tamsel.Racing.ChallengeClearedLoadingScreen");
    // The challenge context derives from the racing context, so the racing context has to be
    // entered first.
    TypeRegistry::Register<RacingModeContext, GameSceneContext>("Tamsel.Racing.RacingModeContext");
    TypeRegistry::Register<RaceChallengeContext, RacingModeContext>("Tamsel.Racing.RaceChallengeContext");
    // The HUD names carry a UI segment that the C++ namespace lacks: the class is
    // Tamsel::Racing::RaceModeUI, but its name is Tamsel.Racing.UI.RaceModeUI. A name can
    // therefore not be worked out from the namespace alone, and moving a class in C++ must leave
    // its text as it is.
    TypeRegistry::Register<RaceModeUI, Engine::Behaviour>("Tamsel.Racing.UI.RaceModeUI");
    TypeRegistry::Register<RaceUIPlayer, Engine::Behaviour>("Tamsel.Racing.UI.RaceUIPlayer");
    TypeRegistry::Register<RacingCountdown, Engine::Behaviour>("Tamsel.Racing.UI.RacingCountdown");
    TypeRegistry::Register<RacingLapsUIHandler, Engine::Behaviour>("Tamsel.Racing.UI.RacingLapsUIHandler");
    TypeRegistry::Register<RacingTimeUIHandler, Engine::Behaviour>("Tamsel.Racing.UI.RacingTimeUIHandler");
    TypeRegistry::Register<RacingTimeDisplay, Engine::Behaviour>("Tamsel.Racing.UI.RacingTimeDisplay");
    TypeRegistry::Register<RecordTimeDisplay, Engine::Behaviour>("Tamsel.Racing.UI.RecordTimeDisplay");
    TypeRegistry::Register<WrongWayUIHandler, Engine::Behaviour>("Tamsel.Racing.UI.WrongWayUIHandler");
    TypeRegistry::Register<RacingPositionProgressBarUIHandler, Engine::Behaviour>(
        "Tamsel.Racing.UI.RacingPositionProgressBarUIHandler");
    TypeRegistry::Register<RacePlacementAnimation, Engine::Behaviour>("Tamsel.Racing.UI.RacePlacementAnimation");
    TypeRegistry::Register<DiscreteProgressBar, Engine::Behaviour>("Tamsel.Racing.UI.DiscreteProgressBar");
    // The bar keeps a list of references to these units, so both types are needed for a bar to be
    // described in content.
    TypeRegistry::Register<DiscreteProgressBarUnit, Engine::Behaviour>("Tamsel.Racing.UI.DiscreteProgressBarUnit");
    TypeRegistry::Register<PickupManager, Engine::Behaviour>("Tamsel.Racing.PickupManager");
    TypeRegistry::Register<RaceResultBadge, Engine::Behaviour>("Tamsel.Racing.RaceResultBadge");
    TypeRegistry::Register<PowerupPickupUI, Engine::Behaviour>("Tamsel.Racing.PowerupPickupUI");
    TypeRegistry::Register<BreakableManager, Engine::Behaviour>("Tamsel.Racing.BreakableManager");
    // The root of the race's states. The entries down to RacingModeRestartState reach it directly
    // or through another state, and challenge, free-play and puzzle variants name the state they
    // specialise as their base, not this root.
    TypeRegistry::Register<RacingModeState, MachineState>("Tamsel.Racing.RacingModeState");
    TypeRegistry::Register<RacingModePlainState, RacingModeState>("Tamsel.Racing.RacingModePlainState");
    TypeRegistry::Register<RacingModeInitializeState, RacingModeState>("Tamsel.Racing.RacingModeInitializeState");
    TypeRegistry::Register<RaceChallengeRacingModeInitializeState, RacingModeInitializeState>(
        "Tamsel.Racing.RaceChallengeRacingModeInitializeState");
    TypeRegistry::Register<RacingModeIntroState, RacingModeState>("Tamsel.Racing.RacingModeIntroState");
    TypeRegistry::Register<RacingModePostIntroState, RacingModeState>("Tamsel.Racing.RacingModePostIntroState");
    TypeRegistry::Register<RacingModeCountdownState, RacingModeState>("Tamsel.Racing.RacingModeCountdownState");
    TypeRegistry::Register<RacingModeStartState, RacingModeState>("Tamsel.Racing.RacingModeStartState");
    TypeRegistry::Register<RaceChallengeRacingModeStartState, RacingModeStartState>(
        "Tamsel.Racing.RaceChallengeRacingModeStartState");
    // A shared parent for the play, vortex-end and payoff states, so it must stay ahead of those
    // three. The challenge payoff state then sits two levels below it, by way of
    // RacingModePayoffState.
    TypeRegistry::Register<RacingModeRaceEndListeningState, RacingModeState>(
        "Tamsel.Racing.RacingModeRaceEndListeningState");
    TypeRegistry::Register<RacingModePlayState, RacingModeRaceEndListeningState>("Tamsel.Racing.RacingModePlayState");
    TypeRegistry::Register<RacingModePauseState, RacingModeState>("Tamsel.Racing.RacingModePauseState");
    TypeRegistry::Register<RaceChallengeRacingModePauseState, RacingModePauseState>(
        "Tamsel.Racing.RaceChallengeRacingModePauseState");
    TypeRegistry::Register<RacingModeVortexEndState, RacingModeRaceEndListeningState>(
        "Tamsel.Racing.RacingModeVortexEndState");
    TypeRegistry::Register<RacingModePayoffState, RacingModeRaceEndListeningState>(
        "Tamsel.Racing.RacingModePayoffState");
    TypeRegistry::Register<RaceChallengeRacingModePayoffState, RacingModePayoffState>(
        "Tamsel.Racing.RaceChallengeRacingModePayoffState");
    // The free-play, puzzle and challenge endings that follow are siblings: each names this state
    // as its base.
    TypeRegistry::Register<RacingModeEndState, RacingModeState>("Tamsel.Racing.RacingModeEndState");
    TypeRegistry::Register<FreePlayRacingModeEndState, RacingModeEndState>("Tamsel.Racing.FreePlayRacingModeEndState");
    TypeRegistry::Register<PuzzleRacingModeEndState, RacingModeEndState>("Tamsel.Racing.PuzzleRacingModeEndState");
    TypeRegistry::Register<RaceChallengeRacingModeEndState, RacingModeEndState>(
        "Tamsel.Racing.RaceChallengeRacingModeEndState");
    TypeRegistry::Register<RacingModeRestartState, RacingModeState>("Tamsel.Racing.RacingModeRestartState");
    TypeRegistry::Register<PausePopupView, Flow::View>("Tamsel.Racing.PausePopupView");
    TypeRegistry::Register<PickupWeightDataAsset, Engine::DataAsset>("Tamsel.Racing.PickupWeightDataAsset");
    // The text has a Grids segment, unlike the two colliders after it. All three share
    // CollisionCastReceiver as their base.
    TypeRegistry::Register<CustomPickupCollider, CollisionCastReceiver>("Tamsel.Racing.Grids.CustomPickupCollider");
    TypeRegistry::Register<PickupCollider, CollisionCastReceiver>("Tamsel.Racing.PickupCollider");
    TypeRegistry::Register<BreakableCollider, CollisionCastReceiver>("Tamsel.Racing.BreakableCollider");
    // Registered last, after the groups at the top have run. Calling RegisterAITypes by itself
    // does not run those groups.
    RegisterAITypes();
}

void RegisterAITypes() {
    using Engine::TypeRegistry;
    using namespace Rallux::GameScene::AI::AIStateMachine;
    // This name has no namespace prefix at all, unlike the others, and must be kept that way for
    // content that refers to it.
    TypeRegistry::Register<AIManagerSettings, Engine::DataAsset>("AIManagerSettings");
    TypeRegistry::Register<AIAnimator, Engine::Behaviour>("Tamsel.Rallux.GameScene.AI.AIStateMachine.AIAnimator");
    // The shared prefix ends in a dot, so appending a class name gives the full text: "BlockState"
    // becomes "Tamsel.Rallux.GameScene.AI.AIStateMachine.BlockState". A fresh string is built for
    // each entry because append changes the string it is called on.
    constexpr const char* kStates = "Tamsel.Rallux.GameScene.AI.AIStateMachine.";
    // This state and AIOpponentState are entered with NoFactory: they are there as parents for the
    // concrete driving states, which are registered without that flag.
    TypeRegistry::Register<AIBaseState, Engine::StateMachineBehaviour>(std::string(kStates).append("AIBaseState"),
                                                                       Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<AIOpponentState, AIBaseState>(std::string(kStates).append("AIOpponentState"),
                                                         Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<DoNothingState, AIBaseState>(std::string(kStates).append("DoNothingState"));
    TypeRegistry::Register<BlockState, AIOpponentState>(std::string(kStates).append("BlockState"));
    TypeRegistry::Register<OvertakeState, AIOpponentState>(std::string(kStates).append("OvertakeState"));
    TypeRegistry::Register<SlipStreamState, AIOpponentState>(std::string(kStates).append("SlipStreamState"));
    // TackleState is both a usable state and the base of the guardrail variant, so it carries no
    // NoFactory flag and comes first. UsePickupState and its slot-freeing variant follow the same
    // pattern.
    TypeRegistry::Register<TackleState, AIOpponentState>(std::string(kStates).append("TackleState"));
    TypeRegistry::Register<TackleGuardrailState, TackleState>(std::string(kStates).append("TackleGuardrailState"));
    TypeRegistry::Register<PickupState, AIBaseState>(std::string(kStates).append("PickupState"));
    TypeRegistry::Register<UsePickupState, AIBaseState>(std::string(kStates).append("UsePickupState"));
    TypeRegistry::Register<UsePickupFreeUpSlotState, UsePickupState>(
        std::string(kStates).append("UsePickupFreeUpSlotState"));
}

}  // namespace Tamsel::Racing
