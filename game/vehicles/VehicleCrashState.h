// The crash: the car explodes, stands in the crash simulation and, on the
// unscaled clock (a slowed race does not slow it; the pause stops it), asks
// for its respawn after 1.4 s in a race and 2.2 s in the builder. In the
// endless runner the mode decides what follows, so there is no timer.
#pragma once

#include "game/vehicles/VehicleState.h"

namespace Tamsel::Racing {

class VehicleCrashState : public VehicleState {
public:
    static constexpr float RACE_MODE_RESPAWN_TIME = 1.4f;
    static constexpr float BUILDER_MODE_RESPAWN_TIME = 2.2f;
    /// The builder camera's default shake at a builder crash, in seconds.
    static constexpr float BUILDER_CAMERA_SHAKE_DURATION = 1.5f;

    explicit VehicleCrashState(eVehicleStateID id = eVehicleStateID::CRASH) : VehicleState(id) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateStateWithStandardTime(float deltaTime) override { m_RespawnTimer.UpdateTimer(deltaTime); }
    void CancelState() override;
    void EndState() override;
    void CleanUp() override;
    ManualUpdateTimer& RespawnTimer() { return m_RespawnTimer; }

protected:
    void UpdateSimulationController() override;

private:
    void StopCrash();
    ManualUpdateTimer m_RespawnTimer{RACE_MODE_RESPAWN_TIME};
    bool m_IsRacingMode = false;
    bool m_IsEndlessRunnerMode = false;
};

}  // namespace Tamsel::Racing
