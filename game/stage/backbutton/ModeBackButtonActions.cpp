/*
 * Carries out a device back press for the game's modes, with one small action class per case.
 * CanTriggerAction answers whether the case is present, and TriggerAction looks the same view,
 * context or state up again before acting, because the actions keep nothing between the two calls.
 * The helpers at the top do these lookups and give null when something is absent. Some
 * TriggerAction methods test more than their CanTriggerAction, so an action can report that it
 * applies and still do nothing. MakeModeBackButtonAction turns an enum value into a new action.
 */
#include "game/stage/backbutton/ModeBackButtonActions.h"

#include "framework/flow_ui/flow/FlowManager.h"
#include "game/builder/BuilderModeCameraStates.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeMapNamePopupView.h"
#include "game/builder/BuilderModeRacingSelectionPopupView.h"
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/builder/DisconnectedTrackPopupView.h"
#include "game/builder/FTUXController.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerPlayState.h"
#include "game/endless/EndlessRunnerSequenceStates.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/payoffs/ChallengeClearedPayoffView.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleModeIntroState.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/stage/PuzzleRaceSceneView.h"

namespace Tamsel::Racing {

namespace {

using Ftux::eFtuxStepsType;
using FlowViews = GameConstants::FlowManagerConstants::Views;

// Null means either that there is no flow manager or that the manager has no current view; callers
// treat both alike.
Flow::View* ModeBackButtonCurrentView() {
    if (Flow::FlowManager::IsInstanceNull()) return nullptr;
    return Flow::FlowManager::Instance()->CurrentView();
}

/// The current view as a T, or null.
template <typename T>
T* ModeBackButtonView() {
    // A dynamic_cast of null gives null, so a missing view needs no test of its own. Classes
    // derived from T match as well.
    return dynamic_cast<T*>(ModeBackButtonCurrentView());
}

/// The scene's mode context as a T, or null.
template <typename T>
T* ModeBackButtonContext() {
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper ? wrapper->GetGameSceneContext<T>() : nullptr;
}

/// The onboarding step; completed when no onboarding controller runs.
eFtuxStepsType ModeBackButtonFtuxStep() {
    const auto* ftux = RacingServices::Get<FTUXController>();
    return ftux ? ftux->CurrentFtuxStep() : eFtuxStepsType::FTUX_COMPLETED;
}

// Compares the steps by their numeric values, so the order of the enumerators matters: moving one
// changes which presses get through. The given step itself counts as reached.
bool ModeBackButtonFtuxReached(eFtuxStepsType step) {
    return static_cast<int>(ModeBackButtonFtuxStep()) >= static_cast<int>(step);
}

void ModeBackButtonFlowAction(std::string_view action) {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(action);
}

// A null panel and every status other than SHOWN count as not shown.
bool IsPanelShown(const EliteUIPanel* panel) {
    return panel != nullptr && panel->CurrentStatus() == EliteUIPanel::ePanelStatus::SHOWN;
}

// Gives the handler only if the popup is the current view, has a handler and that handler is
// showing. Both methods of the action use this one test, so they cannot disagree about what counts
// as showing.
RaceModeSelectionUIHandler* ShowingRaceModeSelection() {
    auto* popup = ModeBackButtonView<BuilderModeRacingSelectionPopupView>();
    RaceModeSelectionUIHandler* handler = popup ? popup->UIHandler() : nullptr;
    return handler && handler->IsShowing() ? handler : nullptr;
}

// Needs a builder context whose current state is the save-map state with its payoff on screen. In
// any other builder state the cast gives null, and so does this.
BuilderModeSaveMapState* ShowingNamePayoff() {
    auto* builder = ModeBackButtonContext<BuilderModeContext>();
    auto* state = builder ? dynamic_cast<BuilderModeSaveMapState*>(builder->CurrentState()) : nullptr;
    return state && state->IsShowingNamePayoff() ? state : nullptr;
}

// Accepts a null race, so callers can pass the result of a context lookup straight in.
RacingModePlayState* RacePlayState(const RacingModeContext* race) {
    return race ? dynamic_cast<RacingModePlayState*>(race->CurrentState()) : nullptr;
}

}  // namespace

// --- The builder's popups ----------------------------------------------------------

bool GameSceneRaceModeSelectionAction::CanTriggerAction() { return ShowingRaceModeSelection() != nullptr; }

void GameSceneRaceModeSelectionAction::TriggerAction() {
    RaceModeSelectionUIHandler* handler = ShowingRaceModeSelection();
    if (!handler) return;
    // This matches that one step exactly, not the steps after it. Without an onboarding controller
    // the step reads as completed, so the popup's normal back response runs.
    if (ModeBackButtonFtuxStep() == eFtuxStepsType::BUILDER_MODE_STUNT_TRACKS_TAB)
        handler->ProcessSinglePlayerButtonFired();
    else
        handler->ProcessBackButtonFired();
}

bool DisconnectedTrackPopupAction::CanTriggerAction() {
    return ModeBackButtonView<DisconnectedTrackPopupView>() != nullptr;
}

void DisconnectedTrackPopupAction::TriggerAction() {
    if (auto* popup = ModeBackButtonView<DisconnectedTrackPopupView>()) popup->OnConfirmButtonFired();
}

bool MapNamePayoffAction::CanTriggerAction() { return ShowingNamePayoff() != nullptr; }

void MapNamePayoffAction::TriggerAction() {
    if (BuilderModeSaveMapState* state = ShowingNamePayoff()) state->SkipPayoff();
}

bool MapNameSaveAction::CanTriggerAction() { return ModeBackButtonView<BuilderModeMapNamePopupView>() != nullptr; }

void MapNameSaveAction::TriggerAction() {
    auto* popup = ModeBackButtonView<BuilderModeMapNamePopupView>();
    // CanTriggerAction does not look at the name, so with an empty name the action still applies
    // but nothing is saved.
    if (popup && !popup->CurrentName().empty()) popup->OnSaveButtonFired();
}

// --- The race ----------------------------------------------------------------------

bool PuzzleRaceSkipAction::CanTriggerAction() {
    const auto* race = ModeBackButtonContext<RacingModeContext>();
    return race && race->IsFromPuzzleMode();
}

void PuzzleRaceSkipAction::TriggerAction() {
    auto* race = ModeBackButtonContext<RacingModeContext>();
    // CanTriggerAction asks only for a race that came from a puzzle; here the puzzle's race scene
    // must also be the current view. With another view on top, nothing is skipped.
    if (!race || !ModeBackButtonView<PuzzleRaceSceneView>()) return;
    // The countdown state is fetched by its id and not through CurrentState, so it receives the
    // skip whichever state the race is in.
    if (auto* countdown = dynamic_cast<RacingModeCountdownState*>(race->GetState(eRacingModeStateID::COUNTDOWN)))
        countdown->SkipRace();
}

bool RaceOpenMenuAction::CanTriggerAction() {
    return RacePlayState(ModeBackButtonContext<RacingModeContext>()) != nullptr;
}

void RaceOpenMenuAction::TriggerAction() {
    RacingModePlayState* play = RacePlayState(ModeBackButtonContext<RacingModeContext>());
    // The onboarding is tested here and not in CanTriggerAction: before the required step the
    // action applies, but the race is not paused.
    if (play && ModeBackButtonFtuxReached(eFtuxStepsType::POST_RACE_MODE_MAIN_MENU)) play->TriggerPause();
}

// Covers the race states other than play and payoff, including a race that has no current state
// yet. The play state belongs to RaceOpenMenuAction.
bool RaceModeGoHomeAction::CanTriggerAction() {
    const auto* race = ModeBackButtonContext<RacingModeContext>();
    if (!race) return false;
    const MachineState* state = race->CurrentState();
    return state == nullptr || (dynamic_cast<const RacingModePlayState*>(state) == nullptr &&
                                dynamic_cast<const RacingModePayoffState*>(state) == nullptr);
}

void RaceModeGoHomeAction::TriggerAction() {
    if (!ModeBackButtonFtuxReached(eFtuxStepsType::POST_RACE_MODE_MAIN_MENU)) return;
    auto* race = ModeBackButtonContext<RacingModeContext>();
    if (!race || Flow::FlowManager::IsInstanceNull()) return;
    // The pause popup is on the stack but another view covers it. The press then only sends the
    // close action to the flow; without the return below, the pause state would handle the same
    // press too.
    if (!ModeBackButtonView<PausePopupView>() &&
        Flow::FlowManager::Instance()->IsViewOnTheStack(FlowViews::PAUSE_POPUP)) {
        ModeBackButtonFlowAction(GameConstants::FlowManagerConstants::Actions::CLOSE);
        return;
    }
    // Fetched by id, so the pause state gets the press even when it is not the race's current
    // state.
    if (auto* pause = dynamic_cast<RacingModePauseState*>(race->GetState(eRacingModeStateID::PAUSE)))
        pause->OnAndroidBackPressed();
}

// --- The puzzle, the endless runner and the builder ----------------------------------

bool PuzzlePlayStateAction::CanTriggerAction() { return ModeBackButtonContext<PuzzleModeContext>() != nullptr; }

void PuzzlePlayStateAction::TriggerAction() {
    auto* puzzle = ModeBackButtonContext<PuzzleModeContext>();
    BuilderModeUIManager* ui = puzzle ? puzzle->m_BuilderModeUIManager.get() : nullptr;
    if (!ui) return;
    // The intro takes the press whether or not there is a skip button, so the builder's back
    // button is never triggered during it.
    if (dynamic_cast<PuzzleModeIntroState*>(puzzle->CurrentState())) {
        if (UI::UIButton* skip = ui->m_SkipButton.get()) skip->OnButtonFire();
        return;
    }
    ui->TriggerBackButton();
}

// Goes by the key of the current view and not by the mode context, so any other view over the
// runner makes the action not apply.
bool EndlessRunnerPausePopupAction::CanTriggerAction() {
    const Flow::View* view = ModeBackButtonCurrentView();
    return view &&
           (view->Key() == FlowViews::ENDLESS_RUNNER_SCENE || view->Key() == FlowViews::ENDLESS_RUNNER_PAUSE_POPUP);
}

void EndlessRunnerPausePopupAction::TriggerAction() {
    auto* runner = ModeBackButtonContext<EndlessRunnerContext>();
    MachineState* state = runner ? runner->CurrentState() : nullptr;
    if (!state) return;
    const std::string& id = state->StateID();
    // The id chooses the branch and the cast then confirms the class, so a state with a matching
    // id but another class is left alone. A state with none of these four ids ignores the press.
    if (id == eEndlessRunnerModeID::INTRO) {
        if (auto* intro = dynamic_cast<EndlessRunnerIntroState*>(state)) intro->DeviceBackButtonSkip();
    } else if (id == eEndlessRunnerModeID::COUNTDOWN) {
        if (auto* countdown = dynamic_cast<EndlessRunnerCountdownState*>(state)) countdown->DeviceBackButtonPause();
    } else if (id == eEndlessRunnerModeID::PLAY) {
        if (auto* play = dynamic_cast<EndlessRunnerPlayState*>(state)) play->DeviceBackButtonPause();
    } else if (id == eEndlessRunnerModeID::PAUSE) {
        if (auto* pause = dynamic_cast<EndlessRunnerPauseState*>(state)) pause->ResumePressed();
        // Sent outside the cast's test, after the resume, so the flow gets the close action for
        // every state with the pause id.
        ModeBackButtonFlowAction(GameConstants::FlowManagerConstants::Actions::CLOSE);
    }
}

bool BuilderModePlayStateAction::CanTriggerAction() { return ModeBackButtonContext<BuilderModeContext>() != nullptr; }

void BuilderModePlayStateAction::TriggerAction() {
    auto* builder = ModeBackButtonContext<BuilderModeContext>();
    if (!builder) return;
    BuilderModeUIManager* ui = builder->m_BuilderModeUIManager.get();
    const auto* freePlay = dynamic_cast<const FreePlayBuilderModeUIManager*>(ui);
    // All three panels must be shown, and the manager must be the free-play one, for the back
    // button to fire. If one is missing or hidden, control goes on to the track camera test below.
    if (ui && IsPanelShown(ui->m_RaceButtonPanel.get()) && freePlay &&
        IsPanelShown(freePlay->m_RaceUnconnectedPanel.get()) && IsPanelShown(ui->m_BackButtonPanel.get())) {
        ui->TriggerBackButton();
        return;
    }
    // Leaves the track camera for the state that was active before it. In other states the press
    // has no effect.
    if (dynamic_cast<BuilderModeTrackCameraState*>(builder->CurrentState()))
        builder->TrySetState(builder->PreviousStateID());
}

// --- The payoff and car-selection chains ---------------------------------------------

void ChallengeClearedPayoffSkipAction::TriggerAction() {
    auto* view = ModeBackButtonView<ChallengeClearedPayoffView>();
    ChallengeClearedPayoff* payoff = view ? view->m_ChallengeClearPayoff.get() : nullptr;
    // The action reports that it applies even when no payoff is up, so the checks for the view,
    // the payoff and its permission to skip are all made here.
    if (payoff && payoff->AllowSkipPayoff()) payoff->SkipPayoff();
}

void VehicleSelectionBackAction::TriggerAction() {
    auto* view = ModeBackButtonView<CarSelectionView>();
    // The comparison is strict, unlike ModeBackButtonFtuxReached: at RACE_MODE itself the press is
    // still ignored, and only a later step lets it through.
    if (!view || static_cast<int>(ModeBackButtonFtuxStep()) <= static_cast<int>(eFtuxStepsType::RACE_MODE)) return;
    // One press goes to every player's selection. Contexts or managers that are null are skipped
    // without stopping the others.
    for (const auto& context : view->m_CarSelectionContexts) {
        CarSelectionUIManager* ui = context ? context->m_CarSelectionUIManager.get() : nullptr;
        if (ui) ui->TriggerBackButtonAction();
    }
}

// Each call makes a new action that the caller owns. RegisterBackButtonTypes installs this
// function as the maker, so a new enum value needs its own case here.
std::unique_ptr<AndroidBackButtonAction> MakeModeBackButtonAction(eModeBackButtonAction action) {
    using Mode = eModeBackButtonAction;
    switch (action) {
        case Mode::RACE_MODE_SELECTION:
            return std::make_unique<GameSceneRaceModeSelectionAction>();
        case Mode::DISCONNECTED_TRACK_POPUP:
            return std::make_unique<DisconnectedTrackPopupAction>();
        case Mode::MAP_NAME_PAYOFF:
            return std::make_unique<MapNamePayoffAction>();
        case Mode::MAP_NAME_SAVE:
            return std::make_unique<MapNameSaveAction>();
        case Mode::PUZZLE_RACE_SKIP:
            return std::make_unique<PuzzleRaceSkipAction>();
        case Mode::RACE_OPEN_MENU:
            return std::make_unique<RaceOpenMenuAction>();
        case Mode::RACE_MODE_GO_HOME:
            return std::make_unique<RaceModeGoHomeAction>();
        case Mode::PUZZLE_PLAY_STATE:
            return std::make_unique<PuzzlePlayStateAction>();
        case Mode::ENDLESS_RUNNER_PAUSE:
            return std::make_unique<EndlessRunnerPausePopupAction>();
        case Mode::BUILDER_MODE_PLAY_STATE:
            return std::make_unique<BuilderModePlayStateAction>();
        case Mode::CHALLENGE_PAYOFF_SKIP:
            return std::make_unique<ChallengeClearedPayoffSkipAction>();
        case Mode::VEHICLE_SELECTION_BACK:
            return std::make_unique<VehicleSelectionBackAction>();
    }
    // Reached only by a value with no case above; the caller gets null instead of an action.
    return nullptr;
}

}  // namespace Tamsel::Racing
