// A hazard holds the car for a time (a jam, a crush): the car keeps the
// velocity the state holds (none by default), the racing camera shakes at
// the start and follows the field-of-view and look-ahead curves over the
// state's progress (0 at the start, 1 at its duration and held there), and
// at its end the car goes on in the configured follower, or back to the
// autopilot it interrupted. A hit again restarts the full duration.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "game/vehicles/VehicleState.h"

namespace Tamsel::Racing {

class RacingModeCameraController;

class VehicleSpecialStatusState : public VehicleState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleSpecialStatusState>& fields);
    explicit VehicleSpecialStatusState(eVehicleStateID id) : VehicleState(id) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;
    void EndState() override;
    void CleanUp() override;
    /// Restarts the state's full time.
    virtual void ExtendState() { m_StateDurationTimer.Restart(); }
    ManualUpdateTimer& StateDurationTimer() { return m_StateDurationTimer; }

    float m_VehicleVelocity = 0.0f;
    float m_StateDuration = 1.0f;
    std::string m_NextStateIdRacingMode{Engine::EnumName(eVehicleStateID::NORMAL_RACING)};
    std::string m_NextStateIdBuilderMode{Engine::EnumName(eVehicleStateID::NORMAL_RACING)};
    Engine::AnimationCurve m_CameraFOVMultiplierCurve;
    Engine::AnimationCurve m_CameraLookAheadMultiplierCurve;
    float m_CameraShakeStrength = 1.0f;
    float m_CameraShakeDuration = 1.0f;

protected:
    void UpdateSimulationController() override;
    /// Stops the timer and resets the progress and the camera's multipliers.
    virtual void ProcessStateEnded();
    /// The racing camera of the car in a race, or null.
    virtual RacingModeCameraController* CameraController();
    void OnStateDurationTimerDone();

    ManualUpdateTimer m_StateDurationTimer{0.0f};
    float m_TimeSinceStateStarted = 0.0f;
    bool m_InterruptedAutopilot = false;
};

}  // namespace Tamsel::Racing
