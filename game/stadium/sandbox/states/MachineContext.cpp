/*
 * Runs one current state at a time out of the context's list. Initialize has to come before
 * StartContext, because the switch by object ignores calls made while the context is
 * uninitialised. Both ways of switching, by id and by object, end in SetState(MachineState*),
 * which leaves the old state and begins the new one. Engine frames and the owner's manual calls
 * meet in UpdateCurrentState and LateUpdateCurrentState, which forward the frame time to the
 * current state.
 */
#include "game/stadium/sandbox/states/MachineContext.h"

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"

namespace KOVA::StateMachine {

MachineState* MachineContext::CurrentMachineState() const { return dynamic_cast<MachineState*>(m_CurrentState.get()); }

void MachineContext::Initialize(const Tamsel::Racing::ParameterDictionary& /*initializationParameters*/) {
    if (m_IsInitialized) return;
    for (std::size_t i = 0; i < m_States.size(); ++i) {
        auto* state = dynamic_cast<MachineState*>(m_States[i].get());
        if (state == nullptr) {
            m_States.erase(m_States.begin() + static_cast<std::ptrdiff_t>(i));
            // At index 0 the decrement below wraps the unsigned i, and the loop's increment brings
            // it back to 0. For {null, A} the erase moves A to index 0, which is visited next.
            --i;  // the next entry now sits at i
            continue;
        }
        state->Initialize(this);
    }
    m_IsInitialized = true;
}

void MachineContext::StartContext() { SetState(m_InitialState.get()); }

void MachineContext::SetState(std::string_view stateID) {
    auto* state = dynamic_cast<MachineState*>(GetState(stateID));
    if (state == nullptr) throw Tamsel::ArgumentException("Unable to find state: \"" + std::string(stateID) + "\"");
    const Tamsel::Patterns::States::State* current = m_CurrentState.get();
    // Compares ids, not objects: if two states share an id and the second is current, asking for
    // that id finds the first and changes nothing.
    if (current != nullptr && current->StateId == state->StateId) return;
    SetState(state);
}

void MachineContext::SetState(MachineState* state) {
    if (state == m_CurrentState.get() || !m_IsInitialized) return;
    if (MachineState* current = CurrentMachineState()) {
        // Recorded before OnCancel, so the old state's cancel code already sees its own id as the
        // previous one.
        m_PreviousStateId = current->StateId;
        if (current->IsRunning) current->OnCancel();
    }
    m_CurrentState = nullptr;
    m_CurrentStateNull = true;
    if (state == nullptr) return;
    m_CurrentState = state;
    m_CurrentStateNull = false;
    // Comes last, so a state that switches again from inside OnBegin is already the current one
    // and is recorded as the previous state.
    state->OnBegin();
}

void MachineContext::DoUpdate() {
    // Goes straight to UpdateCurrentState, since UpdateContext would log an error and turn engine
    // updates off.
    if (m_UseEngineUpdate) UpdateCurrentState(Engine::Time::deltaTime());
}

void MachineContext::DoLateUpdate() {
    if (m_UseEngineUpdate) LateUpdateCurrentState(Engine::Time::deltaTime());
}

void MachineContext::UpdateContext(float deltaTime) {
    if (m_UseEngineUpdate) {
        Engine::Debug::LogError(Tamsel::Format("[Machine Context] Machine Context {0}'s manual update is called, but "
                                               "it has (m_UseEngineUpdate) checked, this should not happen.",
                                               gameObject()->name()),
                                gameObject());
        m_UseEngineUpdate = false;
    }
    UpdateCurrentState(deltaTime);
}

void MachineContext::LateUpdateContext(float deltaTime) {
    if (m_UseEngineUpdate) {
        Engine::Debug::LogError(Tamsel::Format("[Machine Context] Machine Context {0}'s manual late update is called, "
                                               "but it has (m_UseEngineUpdate) checked, this should not happen.",
                                               gameObject()->name()),
                                gameObject());
        m_UseEngineUpdate = false;
    }
    LateUpdateCurrentState(deltaTime);
}

void MachineContext::UpdateCurrentState(float deltaTime) {
    if (!m_IsInitialized || m_CurrentStateNull) return;
    if (MachineState* current = CurrentMachineState()) current->UpdateMachineState(deltaTime);
}

void MachineContext::LateUpdateCurrentState(float deltaTime) {
    if (!m_IsInitialized) return;
    if (MachineState* current = CurrentMachineState()) current->LateUpdateMachineState(deltaTime);
}

void MachineContext::CleanUp() {
    // Makes a repeated clean-up harmless, such as the one from OnDestroy after the owner has
    // already called CleanUp.
    if (!m_IsInitialized) return;
    m_CurrentState = nullptr;
    m_CurrentStateNull = true;
    for (const auto& state : m_States)
        if (state) state->CleanUp();
    m_IsInitialized = false;
}

void MachineContext::OnDestroy() {
    BaseContext::OnDestroy();
    CleanUp();
}

void MachineContext::DescribeFields(Engine::FieldTable<MachineContext>& fields) {
    fields.Field("m_States", &MachineContext::m_States);
    fields.Field("m_InitialState", &MachineContext::m_InitialState);
    fields.Field("m_UseEngineUpdate", &MachineContext::m_UseEngineUpdate);
}

}  // namespace KOVA::StateMachine
