#include "game/vehicles/VehicleTimerStopState.h"

#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/VehicleComponent.h"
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
    m_InterruptedAutopilot =
        context != nullptr && context->PreviousStateID() == Engine::EnumName(eVehicleStateID::AUTOPILOT);
    VehicleStopState::StartState();
    m_WaitToRestoreTimer.Start(m_WaitDuration);
    VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    if (vehicle == nullptr || !vehicle->IsInRaceMode()) return;
    if (RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(vehicle)) {
        const float s = m_CameraShakeStrength;
        camera->TriggerCameraShake({s, s, s}, m_CameraShakeDuration);
    }
}

void VehicleTimerStopState::UpdateState(float deltaTime) { m_WaitToRestoreTimer.UpdateTimer(deltaTime); }

void VehicleTimerStopState::ExtendState() {
    if (m_WaitToRestoreTimer.IsStarted() && !m_WaitToRestoreTimer.IsDone()) m_WaitToRestoreTimer.Restart();
}

void VehicleTimerStopState::OnTimerDone() {
    VehicleContext* context = CurrentVehicleContext();
    if (context == nullptr) return;
    if (m_InterruptedAutopilot) {
        context->SetState(eVehicleStateID::AUTOPILOT);
        return;
    }
    const VehicleComponent* vehicle = context->Vehicle();
    const bool inRace = vehicle != nullptr && vehicle->IsInRaceMode();
    context->SetState(std::string_view(inRace ? m_NextStateIdRacingMode : m_NextStateIdBuilderMode));
}

void VehicleTimerStopState::ProcessStateEnded() {
    VehicleStopState::ProcessStateEnded();
    m_WaitToRestoreTimer.Stop();
}

void VehicleTimerStopState::CleanUp() {
    VehicleStopState::CleanUp();
    m_WaitToRestoreTimer.OnDone = nullptr;
}

}  // namespace Tamsel::Racing
