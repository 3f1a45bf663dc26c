/*
 * Ties a state to its context: the serialized id is copied into StateId, which is what GetState
 * compares, and ending the state asks the context for the next one.
 */
#include "game/stadium/sandbox/states/MachineState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/states/MachineContext.h"

namespace KOVA::StateMachine {

void MachineState::Awake() {
    KOVAState::Awake();
    StateId = m_MachineStateID;
}

void MachineState::SetMachineStateID(std::string_view id) {
    m_MachineStateID = std::string(id);
    StateId = m_MachineStateID;
}

void MachineState::Initialize(MachineContext* machineContext) { m_MachineContext = machineContext; }

void MachineState::SetNextState() { SetNextState(GetNextState()); }

void MachineState::SetNextState(MachineState* nextState) {
    // A state that was never initialised has no context, so its switch does nothing.
    if (MachineContext* context = m_MachineContext.get()) context->SetState(nextState);
}

void MachineState::OnEnd() {
    // The base ends the state first, because the context's SetState cancels a current state whose
    // IsRunning is still set.
    KOVAState::OnEnd();
    SetNextState();
}

void MachineState::DescribeFields(Engine::FieldTable<MachineState>& fields) {
    fields.Field("m_ShowStateIdInEditor", &MachineState::m_ShowStateIdInEditor);
    fields.Field("m_MachineStateID", &MachineState::m_MachineStateID);
    fields.Field("m_NextState", &MachineState::m_NextState);
}

}  // namespace KOVA::StateMachine
