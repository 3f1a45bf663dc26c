/*
 * Drives one current state out of a list. Lookups by id end in the pointer overload of SetState,
 * which carries out the switch; a state that ends reaches the same overload with its follower, so
 * a switch can happen in the middle of an update. Initialize has to come first, since switches are
 * refused and updates ignored before it. Engine frames and manual updates both lead to
 * UpdateCurrentState, and destruction leads to Cleanup.
 */
#include "game/framework/states/MachineContext.h"

#include <exception>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Racing {

void MachineContext::Initialize(const ParameterDictionary& /*parameters*/) {
    if (m_IsInitialized) return;
    for (const auto& state : m_States) {
        if (MachineState* s = state.get()) s->Initialize(this);
    }
    // Set after the states know their owner but before StartContext, because SetState refuses to
    // switch while this is false.
    m_IsInitialized = true;
    if (m_StartMachineOnInitialize) StartContext();
}

void MachineContext::StartContext() { SetState(m_InitialState.get()); }

MachineState* MachineContext::GetState(std::string_view stateId) const {
    for (const auto& state : m_States) {
        MachineState* s = state.get();
        if (s != nullptr && s->StateID() == stateId) return s;
    }
    return nullptr;
}

bool MachineContext::TrySetState(std::string_view stateId) {
    // Checked first because SetState throws for an unknown id. True means that the id exists, not
    // that a switch took place: the state may already be current.
    if (GetState(stateId) == nullptr) return false;
    SetState(stateId);
    return true;
}

void MachineContext::SetState(std::string_view stateId) {
    MachineState* found = GetState(stateId);
    if (found == nullptr) {
        throw ArgumentException(Tamsel::Format("Unable to find state: \"{0}\"", stateId));
    }
    MachineState* current = m_CurrentState.get();
    // Ids are compared here, not pointers. If two states share the id "Idle" and the second is
    // current, asking for "Idle" finds the first, yet nothing is switched.
    if (current != nullptr && current->StateID() == found->StateID()) return;
    SetState(found);
}

void MachineContext::SetState(MachineState* state) {
    MachineState* current = m_CurrentState.get();
    // This also catches a state that ended with itself as follower: it stays current but inactive,
    // which RestartState relies on.
    if (current != nullptr && current == state) return;
    if (!m_IsInitialized) {
        Engine::Debug::LogError("State machine : " + name() + " isn't initialized", gameObject());
        return;
    }
    if (current != nullptr) {
        // Written only when there is a state to leave, so going from A to none and then to B still
        // leaves A's id here.
        m_PreviousStateID = current->StateID();
        // A state that ended by itself is already inactive and gets no cancel call; only an
        // interrupted one does.
        if (current->IsStateActive()) current->CancelState();
    }
    m_CurrentState.reset();
    if (state != nullptr) {
        // Made current before it starts, because StartState raises the status callback and its
        // listeners may read CurrentState().
        m_CurrentState = state;
        state->StartState();
    }
}

void MachineContext::RestartState() {
    MachineState* current = m_CurrentState.get();
    if (current == nullptr) return;
    current->EndState();
    // A follower other than the state itself was started by the switch.
    MachineState* after = m_CurrentState.get();
    // If A's follower is B, the switch has already started B and `after` differs from `current`.
    // If A follows itself, SetState ignored the request, so A is started here. Without a follower
    // `after` is null and the context stays empty.
    if (after != nullptr && after == current && !after->IsStateActive()) after->StartState();
}

void MachineContext::TriggerStatusUpdatedCallback() {
    if (!m_OnContextStatusUpdated.Empty()) m_OnContextStatusUpdated.Invoke();
}

void MachineContext::UpdateCurrentState(eUpdateType type, float deltaTime) {
    if (!m_IsInitialized) return;
    MachineState* current = m_CurrentState.get();
    if (current == nullptr) return;
    if (type == eUpdateType::UPDATE) {
        current->UpdateState(deltaTime);
    } else {
        current->LateUpdateState(deltaTime);
    }
}

void MachineContext::ValidateManualUpdate(bool isLateUpdate) {
    if (!m_UseEngineUpdate) return;
    const char* format = isLateUpdate
                             ? "[Machine Context] Machine Context {0}'s manual late update is called, but it has "
                               "(m_UseEngineUpdate) checked, this should not happen."
                             : "[Machine Context] Machine Context {0}'s manual update is called, but it has "
                               "(m_UseEngineUpdate) checked, this should not happen.";
    Engine::Debug::LogError(Tamsel::Format(format, name()), gameObject());
    // Keeps the state from being advanced twice a frame, by the engine and by the owner. The error
    // is not repeated either, unless the flag is set again.
    m_UseEngineUpdate = false;
}

void MachineContext::UpdateContext(float deltaTime) {
    ValidateManualUpdate(false);
    UpdateCurrentState(eUpdateType::UPDATE, deltaTime);
}

void MachineContext::LateUpdateContext(float deltaTime) {
    ValidateManualUpdate(true);
    UpdateCurrentState(eUpdateType::LATE_UPDATE, deltaTime);
}

void MachineContext::Start() {
    // This passes the default parameters, and a later base Initialize returns at once, so a
    // context that depends on its caller's parameters must leave this flag off.
    if (m_InitializeOnStart) Initialize();
}

void MachineContext::Update() {
    if (m_UseEngineUpdate) UpdateCurrentState(eUpdateType::UPDATE, Engine::Time::deltaTime());
}

void MachineContext::LateUpdate() {
    if (m_UseEngineUpdate) UpdateCurrentState(eUpdateType::LATE_UPDATE, Engine::Time::deltaTime());
}

void MachineContext::OnDestroy() { Cleanup(); }

void MachineContext::Cleanup() {
    if (m_HasDoneCleanup) {
        // Drops listeners that were added after the first cleanup.
        m_OnContextStatusUpdated.Clear();
        return;
    }
    try {
        // Cancelled rather than ended, since EndState would start the follower during teardown. It
        // comes before the CleanUp calls, while the states still hold their links.
        if (MachineState* current = m_CurrentState.get()) current->CancelState();
        m_CurrentState.reset();
        for (const auto& state : m_States) {
            if (MachineState* s = state.get()) s->CleanUp();
        }
        // Reached only when no state threw. After an exception it stays false, so another Cleanup
        // call goes through all the states again.
        m_HasDoneCleanup = true;
        m_OnContextStatusUpdated.Clear();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(
            Tamsel::Format("[MachineContext] Exception caught on clean up: \n Message: {0}", e.what()), gameObject());
    }
}

void MachineContext::DescribeFields(Engine::FieldTable<MachineContext>& fields) {
    // Only the setup is registered; the current state, the previous id and the progress flags are
    // run-time values and stay out.
    fields.Field("m_InitialState", &MachineContext::m_InitialState);
    fields.Field("m_States", &MachineContext::m_States);
    fields.Field("m_InitializeOnStart", &MachineContext::m_InitializeOnStart);
    fields.Field("m_ShowDebugMessages", &MachineContext::m_ShowDebugMessages);
    fields.Field("m_UseEngineUpdate", &MachineContext::m_UseEngineUpdate);
    fields.Field("m_StartMachineOnInitialize", &MachineContext::m_StartMachineOnInitialize);
}

}  // namespace Tamsel::Racing
