// A short stop (a stop collider): the car stands still for its wait, shakes
// its racing camera at the start of a race's stop, and goes on in its
// configured follower, or back to autopilot when the stop interrupted it. A
// second hit while the wait runs restarts the full wait.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "game/vehicles/VehicleStopState.h"

namespace Tamsel::Racing {

class VehicleTimerStopState : public VehicleStopState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleTimerStopState>& fields);
    explicit VehicleTimerStopState(eVehicleStateID id = eVehicleStateID::STOP_WITH_TIMER);

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    /// Restarts the full wait while it still runs; nothing once it ran out.
    void ExtendState();
    ManualUpdateTimer& WaitToRestoreTimer() { return m_WaitToRestoreTimer; }

    std::string m_NextStateIdRacingMode{Engine::EnumName(eVehicleStateID::NORMAL_RACING)};
    std::string m_NextStateIdBuilderMode{Engine::EnumName(eVehicleStateID::NORMAL_RACING)};
    float m_WaitDuration = 0.2f;
    float m_CameraShakeStrength = 1.0f;
    float m_CameraShakeDuration = 1.0f;

protected:
    void ProcessStateEnded() override;

private:
    void OnTimerDone();
    ManualUpdateTimer m_WaitToRestoreTimer{0.0f};
    bool m_InterruptedAutopilot = false;  // the state before the stop was AUTOPILOT
};

}  // namespace Tamsel::Racing
