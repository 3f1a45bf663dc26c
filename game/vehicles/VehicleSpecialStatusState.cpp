/*
 * Holds a car at a set velocity for a set time, then hands it to a follower state. StartState
 * starts the timer, UpdateState moves the camera multipliers and the timer on, and the timer's
 * callback picks the follower. Ending and cancelling share ProcessStateEnded, which undoes the
 * timer, progress and camera changes.
 */
#include "game/vehicles/VehicleSpecialStatusState.h"

#include <algorithm>

#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/TimedStateSupport.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

void VehicleSpecialStatusState::Initialize(MachineContext* context) {
    VehicleState::Initialize(context);
    m_StateDurationTimer.SetIsHandlingPauseManager(true);
    m_StateDurationTimer.OnDone = [this] { OnStateDurationTimerDone(); };
    m_TimeSinceStateStarted = 0.0f;
}

void VehicleSpecialStatusState::UpdateSimulationController() {
    const VehicleContext* context = CurrentVehicleContext();
    VehicleSimulationController* simulation = context != nullptr ? context->GetVehicleSimulationController() : nullptr;
    if (simulation == nullptr) return;
    // The true flag keeps the engine acceleration from dying out after the engine-stop delay. The
    // speed is written as well, so the car takes it at once instead of building up to it.
    simulation->SetEngineAcceleration(m_VehicleVelocity, true);
    simulation->GetVehicleSimulationData().m_CurrentVelocity = m_VehicleVelocity;
}

void VehicleSpecialStatusState::StartState() {
    const VehicleContext* context = CurrentVehicleContext();
    // Read before the base start runs, so nothing that start does can change the answer; the
    // timer's callback needs it later.
    m_InterruptedAutopilot = context != nullptr && InterruptedAutopilot(*context);
    VehicleState::StartState();
    m_StateDurationTimer.Start(m_StateDuration);
    ShakeRacingCamera(context != nullptr ? context->Vehicle() : nullptr, m_CameraShakeStrength, m_CameraShakeDuration);
}

void VehicleSpecialStatusState::UpdateState(float deltaTime) {
    VehicleState::UpdateState(deltaTime);
    m_TimeSinceStateStarted += deltaTime;
    // 0.25 s into a 1 s state gives 0.25, and 1.5 s is held at 1. A zero or negative duration
    // counts as complete, which also avoids dividing by zero.
    const float progress =
        m_StateDuration > 0.0f ? std::clamp(m_TimeSinceStateStarted / m_StateDuration, 0.0f, 1.0f) : 1.0f;
    if (RacingModeCameraController* camera = CameraController()) {
        // A state given no curve leaves the camera as it is (multiplier 1).
        const auto at = [progress](const Engine::AnimationCurve& curve) {
            return curve.keys().empty() ? 1.0f : curve.Evaluate(progress);
        };
        camera->SetCameraFOVMultiplier(at(m_CameraFOVMultiplierCurve));
        camera->SetCameraLookAheadMultiplier(at(m_CameraLookAheadMultiplierCurve));
    }
    // Runs last: if the callback ends the state within this call, the multipliers put back to 1
    // are not overwritten by this frame's curve values.
    m_StateDurationTimer.UpdateTimer(deltaTime);
}

void VehicleSpecialStatusState::OnStateDurationTimerDone() {
    if (VehicleContext* context = CurrentVehicleContext())
        SetTimedFollower(*context, m_InterruptedAutopilot, m_NextStateIdRacingMode, m_NextStateIdBuilderMode);
}

void VehicleSpecialStatusState::CancelState() {
    VehicleState::CancelState();
    ProcessStateEnded();
}

void VehicleSpecialStatusState::EndState() {
    EndStateLeavingFirst([this] { ProcessStateEnded(); });
}

// Relies on nothing that StartState or a finished timer must have set, so it serves an early
// cancel too.
void VehicleSpecialStatusState::ProcessStateEnded() {
    m_StateDurationTimer.Stop();
    m_TimeSinceStateStarted = 0.0f;
    if (RacingModeCameraController* camera = CameraController()) {
        camera->SetCameraFOVMultiplier(1.0f);
        camera->SetCameraLookAheadMultiplier(1.0f);
    }
}

// Looked up anew on each call and null without a context, a vehicle or race mode; callers then
// leave the camera alone.
RacingModeCameraController* VehicleSpecialStatusState::CameraController() {
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    return vehicle != nullptr && vehicle->IsInRaceMode() ? RacingModeCameraController::GetByVehicle(vehicle) : nullptr;
}

void VehicleSpecialStatusState::CleanUp() {
    VehicleState::CleanUp();
    // The callback captures this state's raw pointer, so it is dropped before the timer is
    // stopped.
    m_StateDurationTimer.OnDone = nullptr;
    m_StateDurationTimer.Stop();
}

}  // namespace Tamsel::Racing
