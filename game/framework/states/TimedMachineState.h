// A state that ends by itself after a set time, counted down with the frame
// times its context's updates give it.
#pragma once

#include "game/framework/states/MachineState.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel {

class TimedMachineState : public Racing::MachineState {
public:
    float StateDuration() const { return m_StateDuration; }
    void SetStateDuration(float seconds) { m_StateDuration = seconds; }
    const Racing::ManualUpdateTimer& StateTimer() const { return m_StateTimer; }

    /// Stores the owner; the timer's end ends the state.
    void Initialize(Racing::MachineContext* context) override;
    /// Starts the countdown of StateDuration seconds.
    void StartState() override;
    /// Counts down; when time runs out the state ends within this update.
    void UpdateState(float deltaTime) override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<TimedMachineState>& fields);

protected:
    float m_StateDuration = 0.0f;                  // seconds until the state ends
    Racing::ManualUpdateTimer m_StateTimer{0.0f};  // the countdown
};

}  // namespace Tamsel
