/*
 * Runs the challenge zone through states that share one context, which gives them the UI manager
 * and the onboarding service. The set-up state finishes inside its own StartState. The onboarding
 * state either finishes there too or stays active until OnVoiceOverEnded, reached from the
 * voice-over's callback or called directly when playback does not start. A saved flag, loaded at
 * initialisation, keeps that visit from repeating.
 */
#include "game/challenges/zone/ChallengeZoneContext.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/VOController.h"
#include "game/challenges/zone/ChallengeManager.h"
#include "game/challenges/zone/ChallengeZoneUIManager.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

void ChallengeZoneContext::DescribeFields(Engine::FieldTable<ChallengeZoneContext>& fields) {
    fields.Field("m_UIManager", &ChallengeZoneContext::m_UIManager);
}

void ChallengeZoneContext::Initialize(const ParameterDictionary& parameters) {
    // Taken before the base call, which initialises the states, so that a state can already reach
    // it from its own Initialize.
    m_Ftux = RacingServices::Get<IFtuxProgress>();
    FlowMachineContext::Initialize(parameters);
}

void ChallengeZoneState::Initialize(MachineContext* context) {
    FlowMachineState::Initialize(context);
    // A context of another type gives null here, so users of ZoneContext() test it first.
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
    // Reached even when the context, the UI manager or a card is absent, so the machine moves on
    // regardless.
    EndState();
}

void ChallengeZoneLastFtuxState::DescribeFields(Engine::FieldTable<ChallengeZoneLastFtuxState>& fields) {
    fields.Field("m_ButtonsToDisable", &ChallengeZoneLastFtuxState::m_ButtonsToDisable);
}

void ChallengeZoneLastFtuxState::Initialize(MachineContext* context) {
    ChallengeZoneState::Initialize(context);
    m_ShownLastStep = Saving::SaveManager::Instance()->Load(CHALLENGE_ZONE_SHOWN_LAST_STEP, false);
}

void ChallengeZoneLastFtuxState::StartState() {
    ChallengeZoneState::StartState();
    const IFtuxProgress* ftux = ZoneContext() != nullptr ? ZoneContext()->Ftux() : nullptr;
    // The step must match exactly: at 59 or 61 the state ends with no button touched and nothing
    // saved, which leaves the visit open for a later start at 60.
    if (m_ShownLastStep || ftux == nullptr ||
        ftux->CurrentMainFtuxStepNumber() != STEP_POST_FTUX_CAR_PAYOFF_MAIN_MENU) {
        EndState();
        return;
    }
    for (const auto& button : m_ButtonsToDisable)
        if (UI::UIButton* b = button.get()) b->SetEnabled(false);
    m_ShownLastStep = true;
    // Saved before the voice-over starts, so quitting while it plays does not bring the visit
    // back.
    Saving::SaveManager::Instance()->Save(CHALLENGE_ZONE_SHOWN_LAST_STEP, true);
    // Touches wait for the voice-over only when it will play: a missing line
    // or voice-overs switched off would otherwise leave them off for good.
    if (!VOController::WillVOPlay(COMPLETE_SEQUENCE_VO)) {
        EndState();
        return;
    }
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(false);
    // The callback can come after the state is gone, so it holds a Ref and tests it instead of
    // using a bare this.
    Engine::Ref<ChallengeZoneLastFtuxState> self(this);
    const bool playing = VOController::PlayVoiceOver(COMPLETE_SEQUENCE_VO, [self](VOController::VoiceoverResource*) {
        if (ChallengeZoneLastFtuxState* state = self.get()) state->OnVoiceOverEnded();
    });
    // Playback can still fail after WillVOPlay said yes. Touches are off by now, so the ending is
    // run by hand.
    if (!playing) OnVoiceOverEnded();
}

void ChallengeZoneLastFtuxState::OnVoiceOverEnded() {
    // Touches come back before the active test, so they return even if the state was left during
    // the voice-over. The test then keeps a state that is no longer active from being ended again.
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    if (IsStateActive()) EndState();
}

}  // namespace Tamsel::Racing
