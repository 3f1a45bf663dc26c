/*
 * Ties a countdown to the life of a state: the timer's end is hooked to EndState first, then the
 * timer is armed when the state starts and fed with the frame times of its updates.
 */
#include "game/framework/states/TimedMachineState.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel {

void TimedMachineState::Initialize(Racing::MachineContext* context) {
    MachineState::Initialize(context);
    m_StateTimer.OnDone = [this] { EndState(); };
}

void TimedMachineState::StartState() {
    MachineState::StartState();
    m_StateTimer.Start(m_StateDuration);
}

void TimedMachineState::UpdateState(float deltaTime) {
    MachineState::UpdateState(deltaTime);
    m_StateTimer.UpdateTimer(deltaTime);
}

void TimedMachineState::CleanUp() {
    MachineState::CleanUp();
    // The callback holds a bare this, so it is dropped here; Initialize has to set it again before
    // another countdown can end the state.
    m_StateTimer.OnDone = nullptr;
}

void TimedMachineState::DescribeFields(Engine::FieldTable<TimedMachineState>& fields) {
    fields.Field("m_StateDuration", &TimedMachineState::m_StateDuration);
}

}  // namespace Tamsel
