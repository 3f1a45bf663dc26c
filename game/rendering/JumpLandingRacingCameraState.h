// The camera as the car lands: the normal camera with its own framing, a
// downward shake as it starts, and a return to the normal camera after a
// second of race time (its timer stops with the pause). While it blends out
// into the normal camera its look point keeps tracking the real one.
#pragma once

#include "engine/math/Vector3.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/rendering/NormalRacingCameraState.h"

namespace Tamsel::Racing {

class JumpLandingRacingCameraState : public NormalRacingCameraState {
public:
    /// Seconds before the normal camera comes back.
    float m_StateDuration = 1.0f;
    Engine::Vector3 m_LandingCameraShakeVelocity{0.0f, -25.0f, 0.0f};
    float m_LandingCameraShakeDuration = 0.01f;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;
    void UpdateLookAtPosition(float deltaTime) override;

    const ManualUpdateTimer& StateDurationTimer() const { return m_StateDurationTimer; }

    static void DescribeFields(Engine::FieldTable<JumpLandingRacingCameraState>& fields);

private:
    void OnStateDurationTimerDone();

    ManualUpdateTimer m_StateDurationTimer{0.0f};  // counts the state's duration in race time
};

}  // namespace Tamsel::Racing
