// The back-button steps that test the game's modes: the builder's popups
// and states, the race's states, the puzzle, the endless runner, the
// challenge-cleared payoff and car selection. Each looks its screen or mode
// up at every press (the flow's current view, the scene's mode context
// through its wrapper service, the onboarding step), so a missing one makes
// the step not apply, or do nothing, and never fail. Without an onboarding
// controller the onboarding counts as completed.
#pragma once

#include <memory>

#include "game/framework/backbutton/AndroidBackButtonAction.h"
#include "game/framework/backbutton/ModeBackButtonActions.h"

namespace Tamsel::Racing {

/// The racing-selection popup's handler while it shows: its back response,
/// or at the stunt-tracks onboarding step its single-player choice.
class GameSceneRaceModeSelectionAction : public GameSceneBackButtonAction {
public:
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

/// The disconnected-track popup is confirmed.
class DisconnectedTrackPopupAction : public GameSceneBackButtonAction {
public:
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

/// The builder's save-map state showing the track-name payoff skips it.
class MapNamePayoffAction : public GameSceneBackButtonAction {
public:
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

/// The track-name popup saves a name that is not empty.
class MapNameSaveAction : public GameSceneBackButtonAction {
public:
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

/// A race started from a puzzle, on its race scene, is skipped from the countdown.
class PuzzleRaceSkipAction : public GameSceneBackButtonAction {
public:
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

/// The race's play state opens the pause menu once the onboarding has
/// passed its race steps.
class RaceOpenMenuAction : public GameSceneBackButtonAction {
public:
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

/// The race's other states: a pause popup below another view is closed,
/// else the pause state's own back action.
class RaceModeGoHomeAction : public GameSceneBackButtonAction {
public:
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

/// The puzzle: the skip button during its intro, else the builder's back button.
class PuzzlePlayStateAction : public GameSceneBackButtonAction {
public:
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

/// The endless runner's scene or pause popup, by the runner's state.
class EndlessRunnerPausePopupAction : public AndroidBackButtonAction {
public:
    void Initialize(const ParameterDictionary*) override {}
    void CleanUp() override {}
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

/// The builder: its back button when the free-play race controls show,
/// else a return from the track camera.
class BuilderModePlayStateAction : public GameSceneBackButtonAction {
public:
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

/// The payoff chain's step: always applies; skips a challenge-cleared
/// payoff that allows it.
class ChallengeClearedPayoffSkipAction : public AndroidBackButtonAction {
public:
    void Initialize(const ParameterDictionary*) override {}
    void CleanUp() override {}
    bool CanTriggerAction() override { return true; }
    void TriggerAction() override;
};

/// The car-selection chain's step: always applies; each player's back
/// action once the onboarding is past its race step.
class VehicleSelectionBackAction : public AndroidBackButtonAction {
public:
    void Initialize(const ParameterDictionary*) override {}
    void CleanUp() override {}
    bool CanTriggerAction() override { return true; }
    void TriggerAction() override;
};

/// The maker the stage layer installs in ModeBackButtonActions.
std::unique_ptr<AndroidBackButtonAction> MakeModeBackButtonAction(eModeBackButtonAction action);

}  // namespace Tamsel::Racing
