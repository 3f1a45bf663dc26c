/*
 * Keeps a state's active flag and reports its start and end to the owning context. Ending clears
 * the flag, raises OnStateEnded and asks the context for the follower; cancelling only clears the
 * flag, because the context decides what comes next. Without an owner a state can still start and
 * end, but no switch follows.
 */
#include "game/framework/states/MachineState.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/states/MachineContext.h"

namespace Tamsel::Racing {

void MachineState::Initialize(MachineContext* context) { m_MachineContext = context; }

void MachineState::StartState() {
    // Set before the owner's callback, so its listeners find the state active.
    m_IsStateActive = true;
    ShowDebugMessage("Start State");
    if (MachineContext* context = m_MachineContext.get()) context->TriggerStatusUpdatedCallback();
}

void MachineState::UpdateState(float /*deltaTime*/) { ShowDebugMessage("Update State"); }

void MachineState::LateUpdateState(float /*deltaTime*/) {
    ShowDebugMessage("Late Update State");
    // The switch happens inside this call, so code that an override places after it may run when
    // the follower has already started.
    if (m_AutoEndStateOnLateUpdate) EndState();
}

void MachineState::CancelState() {
    m_IsStateActive = false;
    ShowDebugMessage("Cancel State");
}

void MachineState::EndState() {
    // Cleared before the switch, because the context cancels a state that is still active;
    // otherwise this one would be both ended and cancelled.
    m_IsStateActive = false;
    ShowDebugMessage("End State");
    SetNextState();
}

void MachineState::CleanUp() { ShowDebugMessage("Clean Up"); }

MachineState* MachineState::GetNextState() { return m_NextState.get(); }

void MachineState::SetNextState() {
    // Listeners run before GetNextState() is asked, so they can still change the follower.
    if (!m_OnStateEnded.Empty()) m_OnStateEnded.Invoke();
    SetNextState(GetNextState());
}

void MachineState::SetNextState(MachineState* state) {
    if (MachineContext* context = m_MachineContext.get()) context->SetState(state);
}

void MachineState::ShowDebugMessage(std::string_view message) {
    MachineContext* context = m_MachineContext.get();
    // Leaves before the text is built, which matters because the update methods come here every
    // frame.
    if (context == nullptr || !context->ShowDebugMessages()) return;
    std::string text = "State : ";
    text += m_StateID;
    text += " : ";
    text += message;
    Engine::Debug::Log(text, gameObject());
}

void MachineState::RefuseEditorStateId(std::string_view tag, std::string_view family) {
    if (!m_ShowStateIdInEditor) return;
    m_ShowStateIdInEditor = false;
    Engine::Debug::Log(Tamsel::Format(
        "[{0}] {1} states do not allow users to custom set their state id through the parent's text field!", tag,
        family));
}

void MachineState::DescribeFields(Engine::FieldTable<MachineState>& fields) {
    fields.Field("m_ShowStateIdInEditor", &MachineState::m_ShowStateIdInEditor);
    fields.Field("m_StateID", &MachineState::m_StateID);
    fields.Field("m_AutoEndStateOnLateUpdate", &MachineState::m_AutoEndStateOnLateUpdate);
    fields.Field("m_NextState", &MachineState::m_NextState);
}

}  // namespace Tamsel::Racing
