/*
 * Freezes the race, opens the pause popup and carries out the choice made there. The popup
 * receives a pointer to this state and calls back into it, so the state decides what each choice
 * does to stage, audio and flow. Restart, home and back share UnpauseStage, while resume takes its
 * own shorter path through the countdown. The race challenge variant wraps the same calls to keep
 * the challenge timer in step.
 */
#include "game/racing/states/RacingModePauseState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/IRacingSFXPlayer.h"
#include "game/challenges/ChallengeTimer.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/racing/AIManager.h"
#include "game/racing/RaceChallengeContext.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_FIELD(FlowAction, "Tamsel.Racing.RacingModePauseState", "m_BackButtonFlowAction");

namespace {

using Actions = GameConstants::FlowManagerConstants::Actions;
using Parameters = GameConstants::FlowManagerConstants::Parameters;

// Without a flow manager the action is silently dropped, so no popup opens or closes.
void TriggerFlowAction(std::string_view action, const ParameterDictionary* parameters = nullptr) {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(action, parameters);
}

}  // namespace

// Each service is checked on its own, so a missing HUD or audio manager does not keep the stage
// from pausing or the popup from being requested.
void RacingModePauseState::StartState() {
    RacingModeState::StartState();
    Tamsel::Audio::AudioManager* audio = Sounds();
    if (audio != nullptr) audio->PauseMusic();
    if (RaceModeUI* ui = HUD()) {
        ui->SetControlsActive(false);
        ui->SetRaceLapsFrameActive(false, Vehicles());
        ui->SetPauseButtonsActive(false);
        ui->SetRacePositionProgressBarActive(false, Vehicles());
    }
    if (IModeStage* stage = ModeStage()) stage->SetIsPaused(true, false);
    if (audio != nullptr) {
        audio->PauseAllSFX(true);
        audio->PauseAllLoopingSFX();
    }
    if (const RacingModeContext* context = CurrentRacingModeContext())
        if (Audio::IRacingSFXPlayer* sounds = context->SFXPlayer()) sounds->OnGamePause();
    const VehicleManager* vehicles = Vehicles();
    ParameterDictionary parameters;
    // The stored type is RacingModePauseState* even for the race challenge variant, since that is
    // what "this" is here. A reader must cast the std::any to exactly that type; the virtual calls
    // still reach the overrides.
    parameters.insert_or_assign(std::string(Parameters::PAUSE_STATE), std::any(this));
    parameters.insert_or_assign(std::string(Parameters::IS_MULTIPLAYER),
                                std::any(vehicles != nullptr && vehicles->NumberOfPlayerVehicles() > 1));
    // The dictionary is a local variable, so the pointer passed on is valid only until StartState
    // returns.
    TriggerFlowAction(Actions::GO_TO_PAUSE_POPUP, &parameters);
}

// Only music and sound effects restart here. The stage's pause is not lifted in this method,
// unlike in the choices that go through UnpauseStage.
void RacingModePauseState::ResumePressed() {
    if (Tamsel::Audio::AudioManager* audio = Sounds()) {
        audio->PlayMusic();
        audio->ResumeSFX();
    }
    GoToState(eRacingModeStateID::COUNTDOWN);
}

// Race timers stop before the stage runs again, so they gain no time during the reset. AI and
// context are then reset, and INITIALIZE comes last to rebuild the race from that state.
void RacingModePauseState::RestartPressed() {
    RacingModeContext* context = CurrentRacingModeContext();
    if (context != nullptr)
        for (const auto& handler : context->RaceStatsHandlers()) handler->StopRaceTimer();
    UnpauseStage();
    if (auto* ai = RacingServices::Get<AIManager>()) ai->ResetRace();
    if (context != nullptr) {
        context->OnRaceRestarted();
        // Has to follow UnpauseStage, which resumes the sounds; stopped earlier, effects of the
        // abandoned race could be resumed again.
        if (Audio::IRacingSFXPlayer* sounds = context->SFXPlayer()) sounds->StopSFX();
    }
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) ++race->CurrentRacesRestarted;
    GoToState(eRacingModeStateID::INITIALIZE);
}

// Requests no other race state: the stage is released and the rest is left to the flow action.
void RacingModePauseState::OnHomeButtonPressed() {
    UnpauseStage();
    TriggerFlowAction(Actions::CLOSE);
}

// The onboarding gets its chance to skip race steps before the popup closes. An empty back action
// sends just the one close.
void RacingModePauseState::OnAndroidBackPressed() {
    ++m_BackPresses;
    if (IFtuxProgress* ftux = Onboarding()) ftux->TrySkipRaceFtuxSteps();
    UnpauseStage();
    TriggerFlowAction(Actions::CLOSE);
    if (!m_BackButtonFlowAction.empty()) TriggerFlowAction(m_BackButtonFlowAction);
}

void RacingModePauseState::UnpauseStage() const {
    // Comes before the audio check, so the stage runs again even when there is no audio manager
    // and the method returns early.
    if (IModeStage* stage = ModeStage()) stage->SetIsPaused(false, false);
    Tamsel::Audio::AudioManager* audio = Sounds();
    if (audio == nullptr) return;
    audio->PauseAllSFX(false);
    audio->ResumeAllLoopingSFX();
    if (const RacingModeContext* context = CurrentRacingModeContext())
        if (Audio::IRacingSFXPlayer* sounds = context->SFXPlayer()) sounds->OnGameResume();
    // Music comes back last, after the effects and the racing sounds have been released.
    audio->PlayMusic();
}

void RacingModePauseState::DescribeFields(Engine::FieldTable<RacingModePauseState>& f) {
    f.Field("m_ShowHomeButton", &RacingModePauseState::m_ShowHomeButton);
    f.Field("m_BackButtonFlowAction", &RacingModePauseState::m_BackButtonFlowAction);
}

void RaceChallengeRacingModePauseState::StartState() {
    RacingModePauseState::StartState();
    if (ChallengeTimer* timer = RaceChallengeContext::ChallengeTimerOf(Context())) timer->Pause();
}

void RaceChallengeRacingModePauseState::ResumePressed() {
    RacingModePauseState::ResumePressed();
    if (ChallengeTimer* timer = RaceChallengeContext::ChallengeTimerOf(Context())) timer->Resume();
}

// The timer is reset first because the base call ends by requesting INITIALIZE, and the new race
// must not begin with the old challenge time.
void RaceChallengeRacingModePauseState::RestartPressed() {
    if (ChallengeTimer* timer = RaceChallengeContext::ChallengeTimerOf(Context())) timer->ResetTimer();
    RacingModePauseState::RestartPressed();
}

}  // namespace Tamsel::Racing
