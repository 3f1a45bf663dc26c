#include "game/stage/backbutton/BackButtonTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeStates.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/BuilderPopupViews.h"
#include "game/cars/CarSelectionView.h"
#include "game/challenges/ChallengeClearedPayoffView.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/stage/PuzzleRaceSceneView.h"
#include "game/stage/backbutton/ModeBackButtonActions.h"

namespace Tamsel::Racing {

void RegisterBackButtonTypes() {
    using Engine::TypeRegistry;
    ModeBackButtonActions::SetMaker(&MakeModeBackButtonAction);

    // The builder and the puzzle.
    TypeRegistry::Register<BuilderModeUIManager, Engine::Behaviour>("Tamsel.Racing.BuilderModeUIManager");
    TypeRegistry::Register<FreePlayBuilderModeUIManager, BuilderModeUIManager>(
        "Tamsel.Racing.FreePlayBuilderModeUIManager");
    TypeRegistry::Register<PuzzleModeContext, BuilderModeContext>("Tamsel.Racing.PuzzleModeContext");
    TypeRegistry::Register<BuilderModeSaveMapState, MachineState>("Tamsel.Racing.BuilderModeSaveMapState");
    TypeRegistry::Register<BuilderModeTrackCameraState, MachineState>("Tamsel.Racing.BuilderModeTrackCameraState");
    TypeRegistry::Register<PuzzleModeIntroState, MachineState>("Tamsel.Racing.PuzzleModeIntroState");
    TypeRegistry::Register<DisconnectedTrackPopupView, Flow::View>("Tamsel.Racing.DisconnectedTrackPopupView");
    TypeRegistry::Register<BuilderModeMapNamePopupView, Flow::View>("Tamsel.Racing.BuilderModeMapNamePopupView");
    TypeRegistry::Register<RaceModeSelectionUIHandler, Engine::Behaviour>("Tamsel.Racing.RaceModeSelectionUIHandler");
    TypeRegistry::Register<BuilderModeRacingSelectionPopupView, Flow::View>(
        "Tamsel.Racing.BuilderModeRacingSelectionPopupView");

    // The race.
    TypeRegistry::Register<RacingModeCountdownState, MachineState>("Tamsel.Racing.RacingModeCountdownState");
    TypeRegistry::Register<RacingModePlayState, MachineState>("Tamsel.Racing.RacingModePlayState");
    TypeRegistry::Register<RacingModePauseState, MachineState>("Tamsel.Racing.RacingModePauseState");
    TypeRegistry::Register<RacingModePayoffState, MachineState>("Tamsel.Racing.RacingModePayoffState");
    TypeRegistry::Register<PausePopupView, Flow::View>("Tamsel.Racing.PausePopupView");
    TypeRegistry::Register<PuzzleRaceSceneView, GameSceneView>("Tamsel.Racing.PuzzleRaceSceneView");

    // The endless runner.
    TypeRegistry::Register<EndlessRunnerContext, GameSceneContext>("Tamsel.Racing.EndlessRunnerContext");
    TypeRegistry::Register<EndlessRunnerIntroState, MachineState>("Tamsel.Racing.EndlessRunnerIntroState");
    TypeRegistry::Register<EndlessRunnerCountdownState, MachineState>("Tamsel.Racing.EndlessRunnerCountdownState");
    TypeRegistry::Register<EndlessRunnerPlayState, MachineState>("Tamsel.Racing.EndlessRunnerPlayState");
    TypeRegistry::Register<EndlessRunnerPauseState, MachineState>("Tamsel.Racing.EndlessRunnerPauseState");
    TypeRegistry::Register<EndlessRunnerPayoffView, Flow::View>("Tamsel.Racing.EndlessRunnerPayoffView");

    // The payoffs and car selection.
    TypeRegistry::Register<ChallengeClearedPayoff, Engine::Behaviour>("Tamsel.Racing.ChallengeClearedPayoff");
    TypeRegistry::Register<ChallengeClearedPayoffView, Flow::View>("Tamsel.Racing.ChallengeClearedPayoffView");
    TypeRegistry::Register<CarSelectionUIManager, Engine::Behaviour>("Tamsel.Racing.CarSelectionUIManager");
    TypeRegistry::Register<CarSelectionContext, Engine::Behaviour>("Tamsel.Racing.CarSelectionContext");
    TypeRegistry::Register<CarSelectionView, Flow::View>("Tamsel.Racing.CarSelectionView");
}

}  // namespace Tamsel::Racing
