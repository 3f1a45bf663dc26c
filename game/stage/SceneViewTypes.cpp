/*
 * Enters the scene screens, the versus screen, the race payoff's types and the stadium's types
 * into the engine's type registry. One function does it all: each Register call ties a C++ type
 * and its direct base to a full name, and the back-button types are left to their own function. It
 * keeps no state of its own, so its whole effect lies in the registry, and it has to run before
 * content that uses these names is loaded.
 */
#include "game/stage/SceneViewTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/stage/GameSceneTransition.h"
#include "game/stage/BenchmarkSceneView.h"
#include "game/stage/BuilderSceneView.h"
#include "game/stage/EndlessRunnerSceneView.h"
#include "game/stage/GameSceneView.h"
#include "game/stage/MonsterTruckStadiumSceneView.h"
#include "game/stage/MonsterTruckStadiumServicesHandler.h"
#include "game/stage/PuzzleRacingTransition.h"
#include "game/stage/PuzzleSceneView.h"
#include "game/stage/RaceChallengeSceneView.h"
#include "game/stage/RaceSceneView.h"
#include "game/stage/RacingModeLoadingScreen.h"
#include "game/stage/StageServicesHandler.h"
#include "game/stage/backbutton/BackButtonTypes.h"
#include "game/stage/payoff/RacePayoffContext.h"
#include "game/stage/payoff/RacePayoffSceneView.h"
#include "game/stage/payoff/RacePayoffStandings.h"
#include "game/stage/payoff/RacePayoffStates.h"
#include "game/stage/payoff/RacePayoffUIManager.h"

namespace Tamsel::Racing {

void RegisterSceneViewTypes() {
    using Engine::TypeRegistry;
    // A base listed here is entered before the types that name it: GameSceneView first,
    // BuilderSceneView before PuzzleSceneView, RaceSceneView before RaceChallengeSceneView. The
    // text is tied to the class only by its call, so renaming a class leaves the text as it is,
    // while changing the text breaks content that stored the old one.
    TypeRegistry::Register<GameSceneView, Flow::View>("Tamsel.Racing.GameSceneView");
    TypeRegistry::Register<BuilderSceneView, GameSceneView>("Tamsel.Racing.BuilderSceneView");
    TypeRegistry::Register<PuzzleSceneView, BuilderSceneView>("Tamsel.Racing.PuzzleSceneView");
    TypeRegistry::Register<BenchmarkSceneView, GameSceneView>("Tamsel.Racing.BenchmarkSceneView");
    TypeRegistry::Register<RaceSceneView, GameSceneView>("Tamsel.Racing.RaceSceneView");
    TypeRegistry::Register<RaceChallengeSceneView, RaceSceneView>("Tamsel.Racing.RaceChallengeSceneView");
    TypeRegistry::Register<EndlessRunnerSceneView, GameSceneView>("Tamsel.Racing.EndlessRunnerSceneView");
    // Not a screen: its base is GameSceneTransition, while the entries above lead back to
    // Flow::View.
    TypeRegistry::Register<PuzzleRacingTransition, GameSceneTransition>("Tamsel.Racing.PuzzleRacingTransition");
    // The versus screen in front of a race.
    TypeRegistry::Register<RacingModeLoadingScreen, RXLoadingScreen>("Tamsel.Racing.RacingModeLoadingScreen");
    // The race payoff screen.
    TypeRegistry::Register<RacePayoffSceneView, Flow::View>("Tamsel.Racing.RacePayoffSceneView");
    // The payoff's flow is a state machine with one context and three states; the two entries
    // after them are plain behaviours.
    TypeRegistry::Register<RacePayoffContext, MachineContext>("Tamsel.Racing.RacePayoffContext");
    TypeRegistry::Register<RacePayoffInitialization, MachineState>("Tamsel.Racing.RacePayoffInitialization");
    TypeRegistry::Register<RacePayoffFtuxState, MachineState>("Tamsel.Racing.RacePayoffFtuxState");
    TypeRegistry::Register<RacePayoffAnnouncement, MachineState>("Tamsel.Racing.RacePayoffAnnouncement");
    TypeRegistry::Register<RacePayoffUIManager, Engine::Behaviour>("Tamsel.Racing.RacePayoffUIManager");
    TypeRegistry::Register<RacePayoffStandings, Engine::Behaviour>("Tamsel.Racing.RacePayoffStandings");
    // The car-selection screen's race button.
    // The back-button chains' mode steps and the screens and states they test.
    RegisterBackButtonTypes();
    // The stadium's screen and its game-side services (over the stadium mode's types).
    TypeRegistry::Register<::RXN::MonsterTruckStadiumServicesHandler, StageServicesHandler>(
        "RXN.MonsterTruckStadiumServicesHandler");
    TypeRegistry::Register<::RXN::MonsterTruckStadiumSceneView, ::RXN::SandboxView>("RXN.MonsterTruckStadiumSceneView");
}

}  // namespace Tamsel::Racing
