/*
 * Adds a timed way out to the stop: starting the state starts the timer, UpdateState advances it,
 * and its callback chooses the follower. Leaving early stops the timer, so it cannot choose one
 * later.
 */
#include "game/vehicles/VehicleTimerStopState.h"

#include "game/vehicles/TimedStateSupport.h"
#include "game/vehicles/VehicleContext.h"

namespace Tamsel::Racing {

VehicleTimerStopState::VehicleTimerStopState(eVehicleStateID id) : VehicleStopState(id) {}

void VehicleTimerStopState::Initialize(MachineContext* context) {
    VehicleStopState::Initialize(context);
    m_WaitToRestoreTimer.SetIsHandlingPauseManager(true);
    m_WaitToRestoreTimer.OnDone = [this] { OnTimerDone(); };
}

void VehicleTimerStopState::StartState() {
    const VehicleContext* context = CurrentVehicleContext();
    // Found out at the start and kept, because the choice of follower is made only when the timer
    // is done.
    m_InterruptedAutopilot = context != nullptr && InterruptedAutopilot(*context);
    VehicleStopState::StartState();
    m_WaitToRestoreTimer.Start(m_WaitDuration);
    ShakeRacingCamera(context != nullptr ? context->Vehicle() : nullptr, m_CameraShakeStrength, m_CameraShakeDuration);
}

void VehicleTimerStopState::UpdateState(float deltaTime) { m_WaitToRestoreTimer.UpdateTimer(deltaTime); }

void VehicleTimerStopState::ExtendState() {
    // With a wait of 0.2 seconds, a second hit after 0.15 makes the stop last 0.35 in all.
    if (m_WaitToRestoreTimer.IsStarted() && !m_WaitToRestoreTimer.IsDone()) m_WaitToRestoreTimer.Restart();
}

void VehicleTimerStopState::OnTimerDone() {
    if (VehicleContext* context = CurrentVehicleContext())
        SetTimedFollower(*context, m_InterruptedAutopilot, m_NextStateIdRacingMode, m_NextStateIdBuilderMode);
}

void VehicleTimerStopState::ProcessStateEnded() {
    VehicleStopState::ProcessStateEnded();
    m_WaitToRestoreTimer.Stop();
}

void VehicleTimerStopState::CleanUp() {
    VehicleStopState::CleanUp();
    // The callback captures this state, so it is dropped at clean-up; Initialize sets it again.
    m_WaitToRestoreTimer.OnDone = nullptr;
}

}  // namespace Tamsel::Racing
