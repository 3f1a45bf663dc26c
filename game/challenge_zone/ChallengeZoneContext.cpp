/*
 * Drives the challenge zone through states that do their work in StartState and call EndState when
 * they are through. The context fetches the onboarding progress before its states initialise, and
 * the states reach it and the UI manager through ZoneContext(). The two onboarding states compare
 * the step number with fixed values when started and end at once on any other. Where a state waits
 * on a voice-over, an ad, a timer or a button, a callback carries on the work, and the callbacks
 * that end a state check IsStateActive() first.
 */
#include "game/challenge_zone/ChallengeZoneContext.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "game/audio/VOController.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/challenge_zone/ChallengeZoneUIManager.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/marketing/MarketingUtilities.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, ChallengeZoneLastFtuxState::COMPLETE_SEQUENCE_VO, ChallengeZoneFirstFTUXState::INTRO_VO,
                     ChallengeZoneFirstFTUXState::RETURN_VO, ChallengeZoneFirstFTUXState::HINT_VO);

namespace {

/// The buttons off and their sprites in the gray-out colour.
void DisableAndGrayOut(const std::vector<Engine::Ref<UI::UIButton>>& buttons,
                       const std::vector<Engine::Ref<Sprites::TamselSprite>>& sprites, const Engine::Color& grayOut) {
    for (const auto& button : buttons)
        if (UI::UIButton* b = button.get()) b->SetEnabled(false);
    for (const auto& sprite : sprites)
        if (Sprites::TamselSprite* s = sprite.get()) s->SetColor(grayOut);
}

/// Counts the game loop just played and shows the rating prompt when due;
/// true when it opened.
bool TryRatingPrompt() {
    // The call has an effect even when no prompt opens, so both callers put it last in an && whose
    // left side rules out a visit from the main menu.
    return !Meta::RateThisAppManager::IsInstanceNull() && Meta::RateThisAppManager::Instance()->TriggerPopup();
}

}  // namespace

void ChallengeZoneContext::DescribeFields(Engine::FieldTable<ChallengeZoneContext>& fields) {
    fields.Field("m_UIManager", &ChallengeZoneContext::m_UIManager);
}

void ChallengeZoneContext::Initialize(const ParameterDictionary& parameters) {
    // Must precede the base call: that initialises the states, and
    // ChallengeZoneFirstFTUXState::Initialize already reads Ftux(), which would still be null and
    // make Step() return 0.
    m_Ftux = RacingServices::Get<IFtuxProgress>();
    FlowMachineContext::Initialize(parameters);
}

void ChallengeZoneState::Initialize(MachineContext* context) {
    FlowMachineState::Initialize(context);
    // A context of another type gives null here, hence the null checks on ZoneContext() in the
    // states.
    m_ZoneContext = dynamic_cast<ChallengeZoneContext*>(context);
}

void ChallengeZoneState::OnDestroy() {
    m_ZoneContext = nullptr;
    FlowMachineState::OnDestroy();
}

void ChallengeZoneInitializationState::Initialize(MachineContext* context) {
    ChallengeZoneState::Initialize(context);
    if (ChallengeZoneContext* zone = ZoneContext())
        if (ChallengeZoneUIManager* ui = zone->UIManager()) ui->Init();
}

void ChallengeZoneInitializationState::StartState() {
    ChallengeZoneState::StartState();
    if (ChallengeZoneContext* zone = ZoneContext())
        if (ChallengeZoneUIManager* ui = zone->UIManager()) {
            if (ChallengeManager* race = ui->RaceChallengeManager()) race->UpdateChallenges();
            if (ChallengeManager* puzzle = ui->PuzzleChallengeManager()) puzzle->UpdateChallenges();
        }
    // Reached with or without a UI manager, so a missing one does not hold the machine in this
    // state.
    EndState();
}

void ChallengeZoneLastFtuxState::DescribeFields(Engine::FieldTable<ChallengeZoneLastFtuxState>& fields) {
    fields.Field("m_GrayOutColor", &ChallengeZoneLastFtuxState::m_GrayOutColor);
    fields.Field("m_ButtonsToDisable", &ChallengeZoneLastFtuxState::m_ButtonsToDisable);
    fields.Field("m_SpritesToGrayOut", &ChallengeZoneLastFtuxState::m_SpritesToGrayOut);
    fields.Field("m_BackButtonHintEffect", &ChallengeZoneLastFtuxState::m_BackButtonHintEffect);
}

void ChallengeZoneLastFtuxState::Initialize(MachineContext* context) {
    ChallengeZoneState::Initialize(context);
    m_ShownLastStep = Saving::SaveManager::Instance()->Load(CHALLENGE_ZONE_SHOWN_LAST_STEP, false);
}

void ChallengeZoneLastFtuxState::StartState() {
    ChallengeZoneState::StartState();
    const IFtuxProgress* ftux = ZoneContext() != nullptr ? ZoneContext()->Ftux() : nullptr;
    // With the flag unset, step 60 goes on; step 50, a missing onboarding or a set flag ends the
    // state before any button is touched.
    if (m_ShownLastStep || ftux == nullptr ||
        ftux->CurrentMainFtuxStepNumber() != STEP_POST_FTUX_CAR_PAYOFF_MAIN_MENU) {
        EndState();
        return;
    }
    DisableAndGrayOut(m_ButtonsToDisable, m_SpritesToGrayOut, m_GrayOutColor);
    if (HintUIButtonEffect* hint = m_BackButtonHintEffect.get()) hint->StartIdleHint();
    // Both the field and the save are marked before the voice-over is tried, so the visit counts
    // as shown even if the line does not play, and a second start of this same object ends at
    // once.
    m_ShownLastStep = true;
    Saving::SaveManager::Instance()->Save(CHALLENGE_ZONE_SHOWN_LAST_STEP, true);
    // Touches wait for the voice-over only when it will play: a missing line
    // or voice-overs switched off would otherwise leave them off for good.
    if (!VOController::WillVOPlay(COMPLETE_SEQUENCE_VO)) {
        EndState();
        return;
    }
    // Touches go off before playback is asked for, because OnVoiceOverEnded turns them on again;
    // in the other order a callback run inside the call would be undone.
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(false);
    Engine::Ref<ChallengeZoneLastFtuxState> self(this);
    const bool playing = VOController::PlayVoiceOver(COMPLETE_SEQUENCE_VO, [self](VOController::VoiceoverResource*) {
        if (ChallengeZoneLastFtuxState* state = self.get()) state->OnVoiceOverEnded();
    });
    // When playback does not start, the end handler is run by hand to give touches back and end
    // the state.
    if (!playing) OnVoiceOverEnded();
}

void ChallengeZoneLastFtuxState::OnVoiceOverEnded() {
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    // Touches are restored either way, but a late callback must not end a state that is no longer
    // active.
    if (IsStateActive()) EndState();
}

void ChallengeZoneMarketing::StartState() {
    ChallengeZoneState::StartState();
    const std::string lastView =
        Flow::FlowManager::IsInstanceNull() ? std::string() : Flow::FlowManager::Instance()->LastActiveViewKey();
    // Coming from PUZZLE_SCENE gives the ChallengeExit location if no rating prompt opens; coming
    // from RX_MAIN_MENU skips the prompt and gives None.
    const bool afterChallenge =
        lastView == "CHALLENGE_CLEARED_SCENE" || lastView == "PUZZLE_SCENE" || lastView == "RACE_CHALLENGE_SCENE";
    // Back from a game, the rating prompt comes first; when it opens no ad follows.
    if (lastView != "RX_MAIN_MENU" && TryRatingPrompt()) {
        EndState();
        return;
    }
    // Registered before the ad is asked for, so an end reported during that call is not missed. If
    // no ad is triggered, the handler comes off again below and the state ends there.
    MarketingUtilities::OnAdEnded().Add({this, &ChallengeZoneMarketing::OnAdEnded});
    const auto location =
        afterChallenge ? MarketingUtilities::eAdLocation::ChallengeExit : MarketingUtilities::eAdLocation::None;
    if (MarketingUtilities::IsTriggeringAd(location)) return;
    MarketingUtilities::OnAdEnded().Remove({this, &ChallengeZoneMarketing::OnAdEnded});
    EndState();
}

void ChallengeZoneMarketing::OnAdEnded() {
    // Comes off first, so the end of a later ad does not reach this state through an old
    // registration.
    MarketingUtilities::OnAdEnded().Remove({this, &ChallengeZoneMarketing::OnAdEnded});
    if (IsStateActive()) EndState();
}

void ChallengeZoneMarketing::CleanUp() {
    // Covers a state cleaned up while its ad is still showing, before OnAdEnded has run.
    MarketingUtilities::OnAdEnded().Remove({this, &ChallengeZoneMarketing::OnAdEnded});
    ChallengeZoneState::CleanUp();
}

ChallengeZoneFirstFTUXState::ChallengeZoneFirstFTUXState() : m_HintTimer(HINT_TIME) {}

// The callback set in Initialize captures this, so it is dropped along with the state.
ChallengeZoneFirstFTUXState::~ChallengeZoneFirstFTUXState() { m_HintTimer.OnDone = nullptr; }

void ChallengeZoneFirstFTUXState::DescribeFields(Engine::FieldTable<ChallengeZoneFirstFTUXState>& fields) {
    fields.Field("m_GrayOutColor", &ChallengeZoneFirstFTUXState::m_GrayOutColor);
    fields.Field("m_ObjectsToHide", &ChallengeZoneFirstFTUXState::m_ObjectsToHide);
    fields.Field("m_PuzzleStepButtonsToDisable", &ChallengeZoneFirstFTUXState::m_PuzzleStepButtonsToDisable);
    fields.Field("m_PuzzleStepSpritesToGrayOut", &ChallengeZoneFirstFTUXState::m_PuzzleStepSpritesToGrayOut);
    fields.Field("m_PuzzleStepButtonEffect", &ChallengeZoneFirstFTUXState::m_PuzzleStepButtonEffect);
    fields.Field("m_RaceStepButtonsToDisable", &ChallengeZoneFirstFTUXState::m_RaceStepButtonsToDisable);
    fields.Field("m_RaceStepSpritesToGrayOut", &ChallengeZoneFirstFTUXState::m_RaceStepSpritesToGrayOut);
    fields.Field("m_RaceStepButtonEffect", &ChallengeZoneFirstFTUXState::m_RaceStepButtonEffect);
}

int ChallengeZoneFirstFTUXState::Step() const {
    const IFtuxProgress* ftux = ZoneContext() != nullptr ? ZoneContext()->Ftux() : nullptr;
    // 0 stands for no onboarding; it matches neither 40 nor 50, so StartState then ends the state.
    return ftux != nullptr ? ftux->CurrentFtuxStepNumber() : 0;
}

void ChallengeZoneFirstFTUXState::Initialize(MachineContext* context) {
    ChallengeZoneState::Initialize(context);
    const IFtuxProgress* ftux = ZoneContext() != nullptr ? ZoneContext()->Ftux() : nullptr;
    // Under the skip configuration the intro line is played whatever the step is, and the saved
    // key keeps later visits from repeating it.
    if (ftux != nullptr && ftux->SkipFtuxConfigActive() &&
        !ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::PLAYED_CHALLENGE_INTRO_VO_KEY)) {
        VOController::PlayVoiceOver(INTRO_VO);
        ShortFtuxManager::SaveShortFtuxStepDone(ShortFtuxManager::PLAYED_CHALLENGE_INTRO_VO_KEY);
    }
    const int step = Step();
    if (step != STEP_FIRST_PUZZLE && step != STEP_FIRST_CHALLENGE_RACE) return;
    for (const auto& object : m_ObjectsToHide)
        if (Engine::GameObject* o = object.get()) o->SetActive(false);
    // Past the return above the step is 40 or 50, so false means the race step: at 50 the race
    // lists are grayed out and the race button's effect starts.
    const bool puzzleStep = step == STEP_FIRST_PUZZLE;
    DisableAndGrayOut(puzzleStep ? m_PuzzleStepButtonsToDisable : m_RaceStepButtonsToDisable,
                      puzzleStep ? m_PuzzleStepSpritesToGrayOut : m_RaceStepSpritesToGrayOut, m_GrayOutColor);
    m_HintTimer.SetIsHandlingPauseManager(true);
    // Set at both steps, but only the puzzle branch of StartState starts the timer, so the race
    // step gives no spoken hints.
    m_HintTimer.OnDone = [this] { OnHintTimerDone(); };
    if (HintUIButtonEffect* effect = (puzzleStep ? m_PuzzleStepButtonEffect : m_RaceStepButtonEffect).get())
        effect->StartIdleHint();
}

void ChallengeZoneFirstFTUXState::StartState() {
    ChallengeZoneState::StartState();
    m_HintCount = 0;
    const int step = Step();
    if (step == STEP_FIRST_PUZZLE) {
        m_HintTimer.Start();
        // Step() can return 40 only through a context that exists, so ZoneContext() needs no check
        // here.
        if (ChallengeZoneUIManager* ui = ZoneContext()->UIManager()) {
            for (UI::UIButton* b : {ui->ChallengeButtonRace(), ui->ChallengeButtonPuzzle()})
                if (b != nullptr)
                    b->ButtonFiredResponse.Add({this, &ChallengeZoneFirstFTUXState::OnChallengeButtonFired});
        }
        return;
    }
    if (step == STEP_FIRST_CHALLENGE_RACE) {
        const bool fromMainMenu = !Flow::FlowManager::IsInstanceNull() &&
                                  Flow::FlowManager::Instance()->LastActiveViewKey() == "RX_MAIN_MENU";
        // Back from a game the rating prompt may open over the zone: the
        // voice-over then waits until the zone has the focus again.
        if (!fromMainMenu && TryRatingPrompt()) {
            // At step 50, back from PUZZLE_SCENE with the prompt opening, RETURN_VO is held back
            // and the state stays active until GainFocus picks it up.
            m_WaitingForFocus = true;
            return;
        }
        VOController::PlayVoiceOverQueuedOnce(RETURN_VO);
        return;
    }
    EndState();
}

void ChallengeZoneFirstFTUXState::GainFocus(const ParameterDictionary& parameters) {
    ChallengeZoneState::GainFocus(parameters);
    // Focus gained for any other reason plays nothing, and clearing the flag below keeps the line
    // to one playing per wait.
    if (!m_WaitingForFocus) return;
    m_WaitingForFocus = false;
    VOController::PlayVoiceOverQueuedOnce(RETURN_VO);
}

void ChallengeZoneFirstFTUXState::UpdateState(float deltaTime) {
    ChallengeZoneState::UpdateState(deltaTime);
    m_HintTimer.UpdateTimer(deltaTime);
}

void ChallengeZoneFirstFTUXState::OnHintTimerDone() {
    ++m_HintCount;
    VOController::PlayVoiceOver(HINT_VO);
    // Started again by hand for the next round: without a press, hints come about 5, 10 and 15
    // seconds of timer time after the start, and HintCount() then reads 3.
    m_HintTimer.Start();
}

void ChallengeZoneFirstFTUXState::OnChallengeButtonFired() {
    // The first press on either button takes the handler off both, so INTRO_VO plays once from
    // here and no further hint follows.
    StopListening();
    m_HintTimer.Stop();
    VOController::PlayVoiceOver(INTRO_VO);
}

// Runs after a press and again from CleanUp, so it is also called when the handlers are already
// gone or, as at the race step, were not added.
void ChallengeZoneFirstFTUXState::StopListening() {
    ChallengeZoneContext* zone = ZoneContext();
    ChallengeZoneUIManager* ui = zone != nullptr ? zone->UIManager() : nullptr;
    if (ui == nullptr) return;
    for (UI::UIButton* b : {ui->ChallengeButtonRace(), ui->ChallengeButtonPuzzle()})
        if (b != nullptr) b->ButtonFiredResponse.Remove({this, &ChallengeZoneFirstFTUXState::OnChallengeButtonFired});
}

void ChallengeZoneFirstFTUXState::CleanUp() {
    StopListening();
    // Cleared before the timer is stopped, so nothing from here on can play a hint or start the
    // timer again.
    m_HintTimer.OnDone = nullptr;
    m_HintTimer.Stop();
    ChallengeZoneState::CleanUp();
}

}  // namespace Tamsel::Racing
