/*
 * Holds the cars still at the start line while lights and a voice line play, then moves the race
 * on. One timer is used twice in a row, each wait installing its own callback, and the skip button
 * is a shortcut to the same exit. Both routes meet in TriggerNextState, which picks the next state
 * from a flag remembered across restarts. Ending, cancelling and cleaning up all go through
 * StopIntro, which detaches the button, the timer and the listeners.
 */
#include "game/racing/states/RacingModeIntroState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/VOController.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceIntroSkippedGameEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

// These are the three keys StartState plays, so the list and the calls there have to be kept in
// step.
RALLUX_CONTENT_NAMES(Voiceover, "RACESTART_1P_C", "ONBOARDING_RACE_CHALLENGE_INTRO_SEQUENCE", "RACESTART_1P_RANDOM");

void RacingModeIntroState::Initialize(MachineContext* context) {
    RacingModeState::Initialize(context);
    m_WaitTimer.SetIsHandlingPauseManager(false);
}

void RacingModeIntroState::StartState() {
    RacingModeState::StartState();
    VOController::StopAllVoiceOvers();
    // The waits count the stage's frame time, so a multiplier left over from earlier would stretch
    // or shorten them.
    if (IModeStage* stage = ModeStage()) stage->SetDeltaTimeMultiplier(1.0f);
    RacingModeContext* context = CurrentRacingModeContext();
    if (context != nullptr) context->SetOverlayAlpha(0.0f);
    const VehicleManager* vehicles = Vehicles();
    if (vehicles != nullptr)
        for (int i = 0; i < vehicles->TotalNumVehicles(); ++i) {
            VehicleComponent* vehicle = vehicles->GetVehicle(i);
            VehicleContext* car = vehicle != nullptr ? vehicle->GetVehicleContext() : nullptr;
            if (car == nullptr) continue;
            // The intro state goes to human and AI cars alike, and a maximum velocity of 0 keeps
            // them from rolling off the line. A car without a context is skipped.
            car->SetState(eVehicleStateID::INTRO);
            if (VehicleSimulationController* simulation = car->GetVehicleSimulationController())
                simulation->SetMaxVelocity(0.0f);
        }
    // The callback is installed before the timer starts, because StopIntro leaves OnDone empty
    // after an earlier intro.
    m_WaitTimer.OnDone = [this] { OnVehicleNormalStateDelayDone(); };
    m_WaitTimer.Start(m_VehicleTransitionToNormalModeDelay);

    const auto* grid = RacingServices::Get<GridObjectManager>();
    GridObject* startPiece = grid != nullptr ? grid->GetStartPiece() : nullptr;
    if (auto* start =
            startPiece != nullptr ? startPiece->GetGridObjectComponent<RaceStartTrackPieceComponent>() : nullptr) {
        start->PrepareForLightingIntroSequence();
        start->StartLightingIntroSequence();
    }
    RaceModeUI* ui = HUD();
    // Skipping is offered when there is no onboarding at all or its step is past 40; at step 40
    // the intro has to play out.
    if (ui != nullptr && (Onboarding() == nullptr || FtuxStep() > 40)) {
        ui->ShowSkipIntroButton();
        ui->OnSkipIntroButtonFired.Add({this, &RacingModeIntroState::TriggerSkipIntro});
    }
    // Voice lines are for races with at most one human, and a missing vehicle manager counts as
    // such. Steps 40 and 50 have their own line, a completed onboarding gets the random one, and
    // other steps stay silent.
    if (vehicles == nullptr || vehicles->NumberOfPlayerVehicles() <= 1) {
        const int mainStep = MainFtuxStep();
        if (mainStep == 40)
            VOController::PlayVoiceOver("RACESTART_1P_C");
        else if (mainStep == 50)
            VOController::PlayVoiceOver("ONBOARDING_RACE_CHALLENGE_INTRO_SEQUENCE");
        else if (IsFtuxCompleted())
            VOController::PlayVoiceOver("RACESTART_1P_RANDOM");
    }
    // Raised last, so listeners find the cars held, the timer running and the lights started.
    m_IntroStateStarted();
}

void RacingModeIntroState::UpdateState(float deltaTime) {
    RacingModeState::UpdateState(deltaTime);
    m_WaitTimer.UpdateTimer(deltaTime);
}

// Starts the second wait on the same timer. With the defaults, the first ends at 4 s and the
// second at 5 s after the start, when OnStateDurationDone leaves the state.
void RacingModeIntroState::OnVehicleNormalStateDelayDone() {
    m_WaitTimer.OnDone = [this] { OnStateDurationDone(); };
    m_WaitTimer.Start(m_PostDelayStateDuration);
}

void RacingModeIntroState::OnStateDurationDone() {
    m_WaitTimer.OnDone = nullptr;
    TriggerNextState();
}

// The handler is removed before the state change, so a second press cannot request another one.
// The wait timer is not touched here; StopIntro silences it when the state ends.
void RacingModeIntroState::TriggerSkipIntro() {
    if (RaceModeUI* ui = HUD()) ui->OnSkipIntroButtonFired.Remove({this, &RacingModeIntroState::TriggerSkipIntro});
    VOController::StopAllVoiceOvers();
    RaceIntroSkippedGameEvent skipped;
    Utilities::GameEventDispatcher::DispatchEvent(skipped);
    TriggerNextState();
}

// The flag is set on the first exit, skipped or not, and no method clears it. First race:
// POST_INTRO; after a restart: COUNTDOWN.
void RacingModeIntroState::TriggerNextState() {
    if (!m_DidShowPostIntro) {
        m_DidShowPostIntro = true;
        GoToState(eRacingModeStateID::POST_INTRO);
    } else {
        GoToState(eRacingModeStateID::COUNTDOWN);
    }
}

// Tolerates being called repeatedly, for instance by EndState and later by CleanUp. CleanUp passes
// false, so the button is left as it is and only the handler goes.
void RacingModeIntroState::StopIntro(bool hideSkipButton) {
    if (RaceModeUI* ui = HUD()) {
        if (hideSkipButton) ui->HideSkipIntroButton();
        ui->OnSkipIntroButtonFired.Remove({this, &RacingModeIntroState::TriggerSkipIntro});
    }
    // The callback is dropped before the timer stops, so stopping cannot lead to a state change.
    m_WaitTimer.OnDone = nullptr;
    m_WaitTimer.Stop();
    // Listeners last for one intro only; whoever wants the next one must subscribe again before it
    // starts.
    m_IntroStateStarted.Clear();
}

void RacingModeIntroState::EndState() {
    RacingModeState::EndState();
    StopIntro(true);
}

void RacingModeIntroState::CancelState() {
    RacingModeState::CancelState();
    StopIntro(true);
}

void RacingModeIntroState::CleanUp() {
    RacingModeState::CleanUp();
    StopIntro(false);
}

void RacingModeIntroState::DescribeFields(Engine::FieldTable<RacingModeIntroState>& f) {
    f.Field("m_VehicleTransitionToNormalModeDelay", &RacingModeIntroState::m_VehicleTransitionToNormalModeDelay);
    f.Field("m_PostDelayStateDuration", &RacingModeIntroState::m_PostDelayStateDuration);
}

}  // namespace Tamsel::Racing
