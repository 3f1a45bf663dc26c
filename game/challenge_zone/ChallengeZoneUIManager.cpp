/*
 * Connects the zone's buttons to the flow. Init subscribes the handlers and sets up the cards, and
 * CleanUp undoes both. A tap on a mode button stops the running touches, saves which mode was
 * chosen, sets the view's exit point and, for the endless runner and monster trucks, triggers a
 * flow action; the two challenge cards are asked through SetupChallenge instead. The four mode
 * handlers share one refusal flag, which a refused card sets and Show lifts, while the back
 * handler ignores it.
 */
#include "game/challenge_zone/ChallengeZoneUIManager.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/VOController.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/challenge_zone/ChallengeSelectionDailyProgressBar.h"
#include "game/challenge_zone/ChallengeZoneCard.h"
#include "game/challenge_zone/ChallengeZoneComebackPanel.h"
#include "game/challenge_zone/ChallengeZoneView.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

// The quoted names are the keys of the stored scene data, so they must not change along with a
// member. The last one, _raceChallengeVO, follows a different naming pattern from the rest and has
// to be kept exactly so.
void ChallengeZoneUIManager::DescribeFields(Engine::FieldTable<ChallengeZoneUIManager>& fields) {
    fields.Field("m_View", &ChallengeZoneUIManager::m_View);
    fields.Field("m_BackButtonPanel", &ChallengeZoneUIManager::m_BackButtonPanel);
    fields.Field("m_BackButton", &ChallengeZoneUIManager::m_BackButton);
    fields.Field("m_ChallengeButtonRace", &ChallengeZoneUIManager::m_ChallengeButtonRace);
    fields.Field("m_ChallengeButtonPuzzle", &ChallengeZoneUIManager::m_ChallengeButtonPuzzle);
    fields.Field("m_EndlessRunnerButton", &ChallengeZoneUIManager::m_EndlessRunnerButton);
    fields.Field("m_MonsterTruckButton", &ChallengeZoneUIManager::m_MonsterTruckButton);
    fields.Field("m_RaceChallengeManager", &ChallengeZoneUIManager::m_RaceChallengeManager);
    fields.Field("m_PuzzleChallengeManager", &ChallengeZoneUIManager::m_PuzzleChallengeManager);
    fields.Field("m_ZoneCards", &ChallengeZoneUIManager::m_ZoneCards);
    fields.Field("m_DailyProgressBar", &ChallengeZoneUIManager::m_DailyProgressBar);
    fields.Field("m_ComebackPanel", &ChallengeZoneUIManager::m_ComebackPanel);
    fields.Field("m_ZoneCardButtons", &ChallengeZoneUIManager::m_ZoneCardButtons);
    fields.Field("_raceChallengeVO", &ChallengeZoneUIManager::_raceChallengeVO);
}

// Every scene reference is tested before use, so a scene may leave out a button, card or panel.
// Each call adds the handlers again, so a second Init needs a CleanUp before it.
void ChallengeZoneUIManager::Init() {
    if (UI::UIButton* back = m_BackButton.get())
        back->ButtonFiredResponse.Add({this, &ChallengeZoneUIManager::OnBackButtonFired});
    // The device's back button shares the handler of the one on screen, so both leave the zone the
    // same way.
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->BackButtonReleased().Add({this, &ChallengeZoneUIManager::OnBackButtonFired});
    if (UI::UIButton* b = m_ChallengeButtonRace.get())
        b->ButtonFiredResponse.Add({this, &ChallengeZoneUIManager::OnChallengeFiredRace});
    if (UI::UIButton* b = m_ChallengeButtonPuzzle.get())
        b->ButtonFiredResponse.Add({this, &ChallengeZoneUIManager::OnChallengeFiredPuzzle});
    if (UI::UIButton* b = m_EndlessRunnerButton.get())
        b->ButtonFiredResponse.Add({this, &ChallengeZoneUIManager::OnEndlessFired});
    if (UI::UIButton* b = m_MonsterTruckButton.get())
        b->ButtonFiredResponse.Add({this, &ChallengeZoneUIManager::OnMonsterTruckFired});
    for (const auto& card : m_ZoneCards)
        if (ChallengeZoneCard* c = card.get()) c->Initialize();
    // The two lists are walked separately and empty entries are skipped, so a gap in one does not
    // shift or stop the other.
    for (const auto& button : m_ZoneCardButtons)
        if (UI::UIButton* b = button.get()) b->SetActive(true);
    // Each challenge card receives this manager, through which it can reach the mode buttons and
    // the touch lock. That is why the button subscriptions and zone cards are set up before it.
    for (ChallengeManager* card : {m_RaceChallengeManager.get(), m_PuzzleChallengeManager.get()})
        if (card != nullptr) card->Initialize(this);

    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    // The day's progress: hidden during the challenge onboarding; the
    // comeback panel counts down to the next day once the day is done.
    if (ChallengeSelectionDailyProgressBar* bar = m_DailyProgressBar.get())
        bar->Initialize(ftux != nullptr && !ftux->IsChallengeFTUXCompleted(), false);
    if (ChallengeZoneComebackPanel* panel = m_ComebackPanel.get()) {
        panel->Initialize();
        panel->ShowWhenTheDayIsDone();
    }
    // Holds for step 60 alone: at 59 or 61 the block is skipped and the buttons stay as the setup
    // above left them. It runs last so that it overrides that setup. The endless and truck buttons
    // are both activated and enabled, while the two challenge buttons are only activated and keep
    // their enabled state.
    if (ftux != nullptr && ftux->CurrentMainFtuxStepNumber() == STEP_POST_FTUX_CAR_PAYOFF_MAIN_MENU) {
        for (UI::UIButton* b : {m_EndlessRunnerButton.get(), m_MonsterTruckButton.get()})
            if (b != nullptr) {
                b->SetActive(true);
                b->SetEnabled(true);
            }
        for (UI::UIButton* b : {m_ChallengeButtonRace.get(), m_ChallengeButtonPuzzle.get()})
            if (b != nullptr) b->SetActive(true);
    }
}

// The mirror of Init: each Add there needs a Remove here with the same object and method, so a new
// button must be entered in both. The flow manager is tested again because it may be gone by the
// time the zone is torn down.
void ChallengeZoneUIManager::Unsubscribe() {
    if (UI::UIButton* back = m_BackButton.get())
        back->ButtonFiredResponse.Remove({this, &ChallengeZoneUIManager::OnBackButtonFired});
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->BackButtonReleased().Remove({this, &ChallengeZoneUIManager::OnBackButtonFired});
    if (UI::UIButton* b = m_ChallengeButtonRace.get())
        b->ButtonFiredResponse.Remove({this, &ChallengeZoneUIManager::OnChallengeFiredRace});
    if (UI::UIButton* b = m_ChallengeButtonPuzzle.get())
        b->ButtonFiredResponse.Remove({this, &ChallengeZoneUIManager::OnChallengeFiredPuzzle});
    if (UI::UIButton* b = m_EndlessRunnerButton.get())
        b->ButtonFiredResponse.Remove({this, &ChallengeZoneUIManager::OnEndlessFired});
    if (UI::UIButton* b = m_MonsterTruckButton.get())
        b->ButtonFiredResponse.Remove({this, &ChallengeZoneUIManager::OnMonsterTruckFired});
}

// Subscriptions go first, so no tap can reach a card that is already cleaned up.
void ChallengeZoneUIManager::CleanUp() {
    Unsubscribe();
    for (const auto& card : m_ZoneCards)
        if (ChallengeZoneCard* c = card.get()) c->CleanUp();
    for (ChallengeManager* card : {m_RaceChallengeManager.get(), m_PuzzleChallengeManager.get()})
        if (card != nullptr) card->CleanUp();
    if (ChallengeSelectionDailyProgressBar* bar = m_DailyProgressBar.get()) bar->CleanUp();
    if (ChallengeZoneComebackPanel* panel = m_ComebackPanel.get()) panel->CleanUp();
}

void ChallengeZoneUIManager::Show() {
    if (EliteUIPanel* panel = m_BackButtonPanel.get()) panel->Show(panel->AnimationDuration(), false, true);
    // Lifts only a refusal that ChooseChallenge set. If LockTouches was called from elsewhere and
    // no card has refused, the flag here is false and the lock stays until UnlockTouches is
    // called.
    if (m_RefusedFromCardTap) {
        m_RefusedFromCardTap = false;
        UnlockTouches();
    }
}

void ChallengeZoneUIManager::Hide(bool immediate) {
    EliteUIPanel* panel = m_BackButtonPanel.get();
    if (panel == nullptr) return;
    if (immediate)
        panel->HideImmediate();
    else
        panel->Hide(false);
}

// Ends the touches in progress and turns touch handling off, so a second finger cannot fire
// another button while the choice is carried out. Handling is still off on return: the endless and
// truck handlers turn it on again themselves, ChooseChallenge does not.
void ChallengeZoneUIManager::StopTouchInput() {
    if (Input::TouchManager::IsInstanceNull()) return;
    Input::TouchManager* touches = Input::TouchManager::Instance();
    touches->ClearAllowableTouches();
    touches->CancelAllTouches();
    touches->SetIsHandlingTouches(false);
}

void ChallengeZoneUIManager::SetExitPoint(std::string_view exitPoint) {
    if (ChallengeZoneView* view = m_View.get()) view->SetExitPoint(exitPoint);
}

// The marker is saved before the card is asked, so it is stored even when the card refuses. A
// missing card counts as a refusal. The exit point is set in either case.
void ChallengeZoneUIManager::ChooseChallenge(ChallengeManager* card, std::string_view marker,
                                             std::string_view exitPoint) {
    Saving::SaveManager::Instance()->Save(LAST_CHALLENGE_TYPE_KEY, marker, true);
    StopTouchInput();
    if (card == nullptr || !card->SetupChallenge()) {
        // The second flag records where the lock came from, which lets Show tell it apart from one
        // set by other code.
        LockTouches();
        m_RefusedFromCardTap = true;
    }
    SetExitPoint(exitPoint);
}

void ChallengeZoneUIManager::OnChallengeFiredRace() {
    if (m_TapsRefused) return;
    ChooseChallenge(m_RaceChallengeManager.get(), "return_challenge_race", "challenge_race");
    // ChooseChallenge returns nothing, so the voice-over plays whether the card accepted or
    // refused.
    if (!_raceChallengeVO.empty()) VOController::PlayVoiceOver(_raceChallengeVO);
}

void ChallengeZoneUIManager::OnChallengeFiredPuzzle() {
    if (m_TapsRefused) return;
    ChooseChallenge(m_PuzzleChallengeManager.get(), "return_challenge_puzzle", "challenge_puzzle");
}

// Has no challenge card to ask, so it cannot be refused beyond the flag at the top. The save, the
// stage selection and the exit point all come before the action, as the action may leave this
// screen.
void ChallengeZoneUIManager::OnEndlessFired() {
    if (m_TapsRefused) return;
    StopTouchInput();
    // Handling is switched straight back on, so the net effect is that running touches are
    // cancelled while new ones are still accepted.
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    if (IChallengeGameStatus* status = IChallengeGameStatus::Current()) status->SetSelectedStageId("");
    Saving::SaveManager::Instance()->Save(LAST_CHALLENGE_TYPE_KEY, std::string_view("return_challenge_er"), true);
    SetExitPoint("ChallengeER");
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(ENDLESS_RUNNER_ACTION);
}

void ChallengeZoneUIManager::OnMonsterTruckFired() {
    if (m_TapsRefused) return;
    StopTouchInput();
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    Saving::SaveManager::Instance()->Save(LAST_CHALLENGE_TYPE_KEY, std::string_view("return_challenge_mt"), true);
    SetExitPoint("ChallengeMT");
    Flow::ParameterDictionary parameters;
    // The value is stored as a bool inside std::any, so the receiver must read it back as exactly
    // bool; a cast to int would fail.
    parameters.insert_or_assign(std::string(SHOW_ONLY_MONSTER_TRUCKS), std::any(true));
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(MONSTER_TRUCK_ACTION, parameters);
}

// Does not look at m_TapsRefused, so the player can still leave while the mode buttons are
// refused. The exit point is set before CLOSE, while the view is still open.
void ChallengeZoneUIManager::OnBackButtonFired() {
    SetExitPoint("main_menu");
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction("CLOSE");
}

}  // namespace Tamsel::Racing
