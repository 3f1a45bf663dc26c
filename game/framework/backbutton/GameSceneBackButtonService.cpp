/*
 * Fills three back-button chains by appending their steps in the order in which a press should try
 * them. Some steps are built here and the others are requested from ModeBackButtonActions, which
 * hands back null when no maker is installed.
 */
#include "game/framework/backbutton/GameSceneBackButtonService.h"

#include "game/framework/backbutton/BackButtonCloseAction.h"
#include "game/framework/backbutton/ModeBackButtonActions.h"

namespace Tamsel::Racing {

void GameSceneBackButtonService::PopulateActions() {
    using Mode = eModeBackButtonAction;
    AppendAction(std::make_unique<ClosingDialogPromptBackButtonAction>());
    AppendAction(ModeBackButtonActions::Make(Mode::RACE_MODE_SELECTION));
    AppendAction(ModeBackButtonActions::Make(Mode::DISCONNECTED_TRACK_POPUP));
    AppendAction(std::make_unique<BuilderModeExitPopupAction>());
    // Order decides behaviour: RACE_OPEN_MENU stands before RACE_MODE_GO_HOME, so the step for the
    // play state is offered the press before the one for the other states.
    for (Mode step :
         {Mode::MAP_NAME_PAYOFF, Mode::MAP_NAME_SAVE, Mode::PUZZLE_RACE_SKIP, Mode::RACE_OPEN_MENU,
          Mode::RACE_MODE_GO_HOME, Mode::PUZZLE_PLAY_STATE, Mode::ENDLESS_RUNNER_PAUSE, Mode::BUILDER_MODE_PLAY_STATE})
        AppendAction(ModeBackButtonActions::Make(step));
}

void PayoffBackButtonService::PopulateActions() {
    AppendAction(ModeBackButtonActions::Make(eModeBackButtonAction::CHALLENGE_PAYOFF_SKIP));
}

void VehicleSelectionBackButtonService::PopulateActions() {
    AppendAction(ModeBackButtonActions::Make(eModeBackButtonAction::VEHICLE_SELECTION_BACK));
}

}  // namespace Tamsel::Racing
