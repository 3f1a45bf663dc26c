/*
 * Turns the pause popup's button presses into flow actions, for races and, through the subclass at
 * the end, for the challenge modes. Init stores one of two kinds of pause state, and the handlers
 * turn to the race's state first and to the other one when there is none. Resuming takes two
 * steps: the main panel is told to hide, and its completion callback then resumes the state and
 * closes the popup. A restart also takes two, a confirmation popup and then OnRestartConfirmed,
 * which goes on to car selection. CleanUp drops both states and the handlers, so Init must run
 * again before the menu is reused.
 */
#include "game/racing/mode/PauseMenu.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/popups/GenericMessagePopupView.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/framework/states/IPauseState.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/menus/TrackSharingManager.h"
#include "game/racing/PausePopupView.h"
#include "game/racing/mode/RaceControlsMenu.h"
#include "game/racing/states/RacingModePauseState.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Text, "RESTART_RACE_CONFIRMATION");

namespace {

using Actions = GameConstants::FlowManagerConstants::Actions;
using Panel = EliteUIPanel::ePanelStatus;

// Without a flow manager the action is dropped silently; callers need no check of their own.
void TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary* parameters = nullptr) {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(action, parameters);
}

void SetActive(UI::UIButton* button, bool active) {
    if (button != nullptr) button->gameObject()->SetActive(active);
}

// Copies the position alone, so rotation and scale stay as the scene set them. If either side is
// missing nothing moves.
void MoveTo(Engine::Transform* moved, const Engine::Transform* anchor) {
    if (moved != nullptr && anchor != nullptr) moved->setPosition(anchor->position());
}

}  // namespace

PauseMenu::PauseMenu() = default;
PauseMenu::~PauseMenu() = default;

// Sets the race state and leaves the other pointer alone. Run CleanUp before changing from one
// kind of state to the other, since a race state still held would be preferred by the handlers.
void PauseMenu::Init(RacingModePauseState* pauseState, bool isMultiplayer) {
    m_PauseState = pauseState;
    DoInit(isMultiplayer);
}

void PauseMenu::Init(IPauseState* pauseState, bool isMultiplayer) {
    m_EndlessPauseState = pauseState;
    DoInit(isMultiplayer);
}

// Both Init overloads end here, after storing their state, because the back action and the home
// button's visibility are read from it. With no state at all the home button is shown and the back
// action keeps its earlier value.
void PauseMenu::DoInit(bool isMultiplayer) {
    m_IsMultiplayer = isMultiplayer;
    SetMainVisualContainerActive(true);
    bool showHome = true;
    if (const RacingModePauseState* race = m_PauseState.get()) {
        m_BackButtonFlowAction = race->BackButtonFlowAction();
        showHome = race->ShowHomeButton();
    } else if (const IPauseState* other = m_EndlessPauseState) {
        m_BackButtonFlowAction = other->BackButtonFlowAction();
        showHome = other->ShowHomeButton();
    }
    // A virtual call: the subclass picks its layout here without repeating the rest of the setup.
    TryRepositionPauseButtons();
    SetActive(m_HomeButton.get(), showHome);
    AttachButtons();
}

void PauseMenu::AttachButtons() {
    // Adding a handler removes an equal one first, so each is held once.
    if (UI::UIButton* play = m_PlayButton.get()) play->ButtonFiredResponse.Add({this, &PauseMenu::OnPlayButtonFired});
    if (UI::UIButton* restart = m_RestartButton.get())
        restart->ButtonFiredResponse.Add({this, &PauseMenu::OnRestartButtonFired});
    if (UI::UIButton* build = m_GoToBuildButton.get())
        build->ButtonFiredResponse.Add({this, &PauseMenu::OnGoToBuildButtonFired});
    if (UI::UIButton* controls = m_GoToRaceControlsMenuButton.get())
        controls->ButtonFiredResponse.Add({this, &PauseMenu::OnRaceControlsMenuButtonFired});
    if (UI::UIButton* home = m_HomeButton.get()) home->ButtonFiredResponse.Add({this, &PauseMenu::OnHomeButtonFired});
}

void PauseMenu::DetachButtons() {
    // Unset buttons come through as null and are skipped. Removing by target drops whatever
    // handlers this menu holds on a button, so the list need not name them.
    for (UI::UIButton* button : {m_PlayButton.get(), m_RestartButton.get(), m_GoToBuildButton.get(),
                                 m_GoToRaceControlsMenuButton.get(), m_HomeButton.get()})
        if (button != nullptr) button->ButtonFiredResponse.RemoveTarget(this);
}

void PauseMenu::CleanUp() {
    m_PauseState = nullptr;
    m_EndlessPauseState = nullptr;
    m_IsMultiplayer = false;
    DetachButtons();
    // A hide may still be under way with OnMainPanelComplete attached; removing it keeps a late
    // completion from triggering a resume on a menu already cleaned up.
    if (EliteUIPanel* panel = m_MainUIPanel.get()) panel->OnCompleteCallback.RemoveTarget(this);
}

void PauseMenu::OnDestroy() {
    CleanUp();
    Engine::Behaviour::OnDestroy();
}

void PauseMenu::TryRepositionPauseButtons() {
    // Stays false when either service is missing, so the default race layout is the fallback. It
    // turns true only when the sharing manager holds data under the stage's id.
    bool worldTrack = false;
    const auto* sharing = RacingServices::Get<TrackSharingManager>();
    // The race runs on the selected stage, so the stage's id is the selected one.
    if (const IModeStage* stage = RacingServices::Get<IModeStage>(); sharing != nullptr && stage != nullptr)
        worldTrack = sharing->GetDataById(stage->ModeStageId()) != nullptr;
    RepositionPauseButtons(!worldTrack);
}

// The default layout relies on the scene's own placement and only hides the worldwide background.
// The other layout hides the builder button and the normal background, then moves the remaining
// pieces to their anchors.
void PauseMenu::RepositionPauseButtons(bool showDefaultRacePauseMenu) {
    if (showDefaultRacePauseMenu) {
        if (Engine::GameObject* worldwide = m_BackgroundContainerWorldwide.get()) worldwide->SetActive(false);
        return;
    }
    SetActive(m_GoToBuildButton.get(), false);
    if (Engine::GameObject* background = m_BackgroundContainer.get()) background->SetActive(false);
    if (UI::UIButton* play = m_PlayButton.get()) MoveTo(play->transform(), m_PlayWorldwideAnchor.get());
    if (UI::UIButton* controls = m_GoToRaceControlsMenuButton.get())
        MoveTo(controls->transform(), m_RaceControlsWorldwideAnchor.get());
    if (UI::UIButton* restart = m_RestartButton.get()) MoveTo(restart->transform(), m_RestartWorldwideAnchor.get());
    MoveTo(m_Title.get(), m_TitleWorldwideAnchor.get());
}

void PauseMenu::ShowPausePanel() {
    SetMainVisualContainerActive(true);
    if (EliteUIPanel* panel = m_MainUIPanel.get()) panel->Show(false, true);
}

void PauseMenu::OnFocusLost() {
    if (EliteUIPanel* panel = m_HomeButtonPanel.get()) panel->Hide();
}

void PauseMenu::OnFocusGain() {
    if (EliteUIPanel* panel = m_HomeButtonPanel.get()) panel->Show();
}

void PauseMenu::OnRestartConfirmed() {
    // Counted here and not in the car-selection handler, which OnYesButtonFired also reaches
    // without counting a restart. The call below is virtual, so in the challenge modes the
    // subclass sends its events first.
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) ++race->CurrentRacesRestarted;
    OnCarSelectionButtonFired();
}

void PauseMenu::ResumeAudio() {
    if (Tamsel::Audio::AudioManager::IsInstanceNull()) return;
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    audio->PauseAllSFX(false);
    audio->ResumeAllLoopingSFX();
    audio->PlayMusic();
}

bool PauseMenu::IsMainPanelShown() const {
    const EliteUIPanel* panel = m_MainUIPanel.get();
    // A missing panel counts as not shown, so the handlers that ask this do nothing without one.
    return panel != nullptr && panel->CurrentStatus() == Panel::SHOWN;
}

void PauseMenu::SetMainVisualContainerActive(bool active) const {
    if (Engine::GameObject* container = m_MainVisualContainer.get()) container->SetActive(active);
}

void PauseMenu::ResumeWhenHidden() {
    EliteUIPanel* panel = m_MainUIPanel.get();
    if (panel == nullptr) return;
    // The handler is attached before the hide starts, so a hide that completes at once is still
    // heard. Without a panel there is no completion to wait for, and the method returns before
    // this.
    panel->OnCompleteCallback.Add({this, &PauseMenu::OnMainPanelComplete});
    panel->Hide(true, true);
}

void PauseMenu::OnPlayButtonFired() {
    if (!IsMainPanelShown()) return;
    ResumeWhenHidden();
    // The audio comes back at the press, while the pause state itself waits for the panel to be
    // hidden.
    ResumeAudio();
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
}

void PauseMenu::OnMainPanelComplete(bool isHidden, EliteUIPanel* panel) {
    // The panel also reports the end of a show; the handler ignores that and stays attached for
    // the hide.
    if (!isHidden) return;
    // One resume for each request: the race-controls button hides this same panel without wanting
    // a resume, and a handler left here would cause one.
    if (panel != nullptr) panel->OnCompleteCallback.Remove({this, &PauseMenu::OnMainPanelComplete});
    if (RacingModePauseState* race = m_PauseState.get())
        race->ResumePressed();
    else if (IPauseState* other = m_EndlessPauseState)
        other->ResumePressed();
    // The state has already resumed when the popup is asked to close, and the flag travels with
    // the close action to say that the game goes on.
    Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(PausePopupView::RESUME_GAME), true);
    TriggerFlowAction(Actions::CLOSE, &parameters);
}

void PauseMenu::OnRestartButtonFired() {
    if (!IsMainPanelShown()) return;
    // Only the container is switched off, and ShowPausePanel switches it on again if the player
    // answers no. Telemetry and audio stay untouched until the restart is confirmed.
    SetMainVisualContainerActive(false);
    Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(GenericMessagePopupView::ViewInputKeys::GENERIC_MESSAGE_LOCALIZED_KEY),
                       std::string(RESTART_RACE_CONFIRMATION));
    TriggerFlowAction(Actions::GO_TO_GENERIC_MESSAGE_POPUP, &parameters);
}

void PauseMenu::OnCarSelectionButtonFired() {
    if (!IsMainPanelShown()) return;
    SetMainVisualContainerActive(false);
    // Leaving for car selection gives up the current race, so the tracker is marked before the
    // flow action is triggered.
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) race->RaceCancelled = true;
    ResumeAudio();
    // The destination is the virtual part: the subclass replaces it and keeps the steps above.
    TriggerCarSelectAction();
}

void PauseMenu::TriggerCarSelectAction() {
    const IRaceParticipants* players = IRaceParticipants::Current();
    // Without a participants object this is false, so single-player car selection is the fallback.
    // A human in the second slot selects the multiplayer one.
    const bool twoHumans = players != nullptr && players->IsHumanPlayer(GameEnums::ePlayerID::PLAYER_TWO);
    TriggerFlowAction(twoHumans ? Actions::GO_TO_CAR_SELECTION_MULTIPLAYER : Actions::GO_TO_CAR_SELECTION);
}

void PauseMenu::OnGoToBuildButtonFired() {
    if (!IsMainPanelShown()) return;
    SetMainVisualContainerActive(false);
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) race->RaceCancelled = true;
    ResumeAudio();
    TriggerFlowAction(Actions::GO_TO_BUILDER_SCENE);
}

void PauseMenu::OnRaceControlsMenuButtonFired() {
    if (!IsMainPanelShown()) return;
    // Hidden without attaching OnMainPanelComplete, so the game stays paused while the settings
    // are open.
    if (EliteUIPanel* panel = m_MainUIPanel.get()) panel->Hide();
    // The same key carries either a RacingModePauseState pointer or an IPauseState pointer. A
    // std::any cast needs the exact stored type, so a reader has to try both. With no state the
    // key is left out.
    Flow::ParameterDictionary parameters;
    if (RacingModePauseState* race = m_PauseState.get())
        parameters.emplace(std::string(RaceControlsMenuParameters::PAUSE_STATE), race);
    else if (m_EndlessPauseState != nullptr)
        parameters.emplace(std::string(RaceControlsMenuParameters::PAUSE_STATE), m_EndlessPauseState);
    TriggerFlowAction(Actions::GO_TO_RACE_CONTROLS_MENU_POPUP, &parameters);
}

void PauseMenu::OnBackButtonFired() {
    if (auto* ftux = RacingServices::Get<IFtuxProgress>()) ftux->TrySkipRaceFtuxSteps();
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) race->RaceCancelled = true;
    // The back-button action is read before home clears the state (the popup closes with it).
    const std::string action = m_BackButtonFlowAction;
    // The pause state hears of the home press before the flow action is triggered. If the stored
    // action is empty, that call is all that happens and no flow action follows.
    if (RacingModePauseState* race = m_PauseState.get())
        race->OnHomeButtonPressed();
    else if (IPauseState* other = m_EndlessPauseState)
        other->OnHomeButtonPressed();
    if (!action.empty()) TriggerFlowAction(action);
}

void PauseMenu::DescribeFields(Engine::FieldTable<PauseMenu>& f) {
    f.Field("m_HomeButton", &PauseMenu::m_HomeButton);
    f.Field("m_HomeButtonPanel", &PauseMenu::m_HomeButtonPanel);
    f.Field("m_MainUIPanel", &PauseMenu::m_MainUIPanel);
    f.Field("m_MainVisualContainer", &PauseMenu::m_MainVisualContainer);
    f.Field("m_BackgroundContainer", &PauseMenu::m_BackgroundContainer);
    f.Field("m_Title", &PauseMenu::m_Title);
    f.Field("m_PlayButton", &PauseMenu::m_PlayButton);
    f.Field("m_RestartButton", &PauseMenu::m_RestartButton);
    f.Field("m_GoToBuildButton", &PauseMenu::m_GoToBuildButton);
    f.Field("m_GoToRaceControlsMenuButton", &PauseMenu::m_GoToRaceControlsMenuButton);
    f.Field("m_BackgroundContainerWorldwide", &PauseMenu::m_BackgroundContainerWorldwide);
    f.Field("m_TitleWorldwideAnchor", &PauseMenu::m_TitleWorldwideAnchor);
    f.Field("m_RaceControlsWorldwideAnchor", &PauseMenu::m_RaceControlsWorldwideAnchor);
    f.Field("m_RestartWorldwideAnchor", &PauseMenu::m_RestartWorldwideAnchor);
    f.Field("m_PlayWorldwideAnchor", &PauseMenu::m_PlayWorldwideAnchor);
}

// --- The challenge modes ----------------------------------------------------

void RaceChallengePauseMenu::DoInit(bool isMultiplayer) {
    // The base must run first: it fills the back action from the pause state, and the next line
    // replaces that with CLOSE. The other order would lose the replacement.
    PauseMenu::DoInit(isMultiplayer);
    m_BackButtonFlowAction = std::string(Actions::CLOSE);
    m_HasTelemetry = m_PauseView.get() != nullptr;
    // Built afresh on each Init, and reset to null when no pause view is set, which turns
    // SendEndlessRunnerTelemetry into a no-op.
    m_EndlessRunnerTelemetry =
        m_HasTelemetry ? std::make_unique<Events::EndlessRunnerTelemetry>(m_PauseView.get()) : nullptr;
}

// False means not the default layout, so the challenge modes take the world-track arrangement
// without looking up the stage.
void RaceChallengePauseMenu::TryRepositionPauseButtons() { RepositionPauseButtons(false); }

void RaceChallengePauseMenu::SendEndlessRunnerTelemetry() {
    if (m_EndlessRunnerTelemetry != nullptr) m_EndlessRunnerTelemetry->SendTelemetry();
}

void RaceChallengePauseMenu::SendChallengeCancelledEvent() {
    if (auto* challenges = RacingServices::Get<ChallengeProgressionManager>())
        challenges->OnChallengeCancelled(GameEnums::eChallengeType::RACE_CHALLENGE);
}

void RaceChallengePauseMenu::OnBackButtonFired() {
    // The reports go out before the base call, which tells the pause state and triggers the flow
    // action that leaves. The stadium's event passes false as its second argument here, and true
    // when leaving through car selection.
    SendChallengeCancelledEvent();
    if (GameSceneContextWrapperService::SceneIs(&GameSceneContext::IsMonsterTruckStadiumMode))
        if (auto* challenge = FindTelemetryTracker<ChallengeTelemetryTracker>())
            challenge->SendMonsterTruckEvent(true, false);
    PauseMenu::OnBackButtonFired();
}

void RaceChallengePauseMenu::OnCarSelectionButtonFired() {
    // The base checks this too, but the check is needed here as well: otherwise a press the base
    // ignores would still send the events below.
    if (!IsMainPanelShown()) return;
    auto* challenge = FindTelemetryTracker<ChallengeTelemetryTracker>();
    // Endless runner and stadium send their own event and do not cancel the race challenge; other
    // scenes do. If the tracker is missing those two modes send nothing, and they do not fall
    // through to the cancel.
    if (GameSceneContextWrapperService::SceneIs(&GameSceneContext::IsEndlessRunnerMode)) {
        if (challenge != nullptr) challenge->SendEndlessRunnerEvent(true, true);
    } else if (GameSceneContextWrapperService::SceneIs(&GameSceneContext::IsMonsterTruckStadiumMode)) {
        if (challenge != nullptr) challenge->SendMonsterTruckEvent(true, true);
    } else {
        SendChallengeCancelledEvent();
    }
    PauseMenu::OnCarSelectionButtonFired();
}

void RaceChallengePauseMenu::TriggerCarSelectAction() {
    // A race challenge leaves for its own car-selection scene, and the flow action alone does
    // that.
    if (RacePauseState() != nullptr) {
        TriggerFlowAction(Actions::GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE);
        return;
    }
    // Another mode restarts in place: once the panel is hidden the popup resumes and closes.
    ResumeWhenHidden();
    GameSceneContext* context = OtherPauseState() != nullptr ? OtherPauseState()->Context() : nullptr;
    // Without a context there is nothing to restart, but the hide requested above still ends in a
    // resume and a close.
    if (context == nullptr) return;
    if (m_HasTelemetry && context->IsEndlessRunnerMode()) {
        // The restart is noted and the old run's report sent before PrepareRestart, so the report
        // is not left until after the restart has been prepared.
        context->NoteRestartFromPause();
        SendEndlessRunnerTelemetry();
    }
    context->PrepareRestart();
}

void RaceChallengePauseMenu::DescribeFields(Engine::FieldTable<RaceChallengePauseMenu>& f) {
    f.Field("m_PauseView", &RaceChallengePauseMenu::m_PauseView);
}

}  // namespace Tamsel::Racing
