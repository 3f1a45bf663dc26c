// The sandbox's machine context: it prepares its machine states, enters its
// initial state and switches between states by text id or object. A switch
// records the id it leaves and cancels the state it leaves while that still
// runs (a state that ends moves on by itself and is not cancelled). It is
// driven either by the engine's frames (m_UseEngineUpdate) or by its owner
// with an explicit frame time; a manual update of an engine-driven context
// is logged once and makes the owner its only driver. A clean-up leaves the
// current state as it is and lets the context be initialised again.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/ParameterDictionary.h"
#include "game/stadium/sandbox/states/BaseContext.h"
#include "game/stadium/sandbox/states/MachineState.h"

namespace KOVA::StateMachine {

class MachineContext : public BaseContext {
public:
    bool IsInitialized() const { return m_IsInitialized; }
    bool UseEngineUpdate() const { return m_UseEngineUpdate; }
    void SetUseEngineUpdate(bool value) { m_UseEngineUpdate = value; }
    MachineState* InitialState() const { return m_InitialState.get(); }
    void SetInitialState(MachineState* state) { m_InitialState = state; }
    /// The current state when it is a machine state, else null.
    MachineState* CurrentMachineState() const;

    /// Drops the list's entries that are missing or not machine states and
    /// hands the others this context; once until a clean-up. The base reads
    /// no parameters.
    virtual void Initialize(
        const Tamsel::Racing::ParameterDictionary& initializationParameters = Tamsel::Racing::NoParameters());
    /// Enters the initial state.
    virtual void StartContext();
    /// Switches to the state with this id; ArgumentException ("Unable to
    /// find state: \"id\"") when none has it, the current state untouched.
    virtual void SetState(std::string_view stateID);
    /// Switches to the state (none leaves no current state); the current
    /// state, or an uninitialised context, does nothing.
    virtual void SetState(MachineState* state);
    /// The owner's frame calls.
    virtual void UpdateContext(float deltaTime);
    virtual void LateUpdateContext(float deltaTime);
    /// Forgets the current state (neither cancelled nor ended) and cleans
    /// every state up; a later Initialize prepares them again.
    virtual void CleanUp();

    static void DescribeFields(Engine::FieldTable<MachineContext>& fields);

protected:
    void DoUpdate() override;
    void DoLateUpdate() override;
    void OnDestroy() override;

    void UpdateCurrentState(float deltaTime);
    void LateUpdateCurrentState(float deltaTime);

    Engine::Ref<MachineState> m_InitialState;
    bool m_UseEngineUpdate = false;
    bool m_IsInitialized = false;
    bool m_CurrentStateNull = true;
};

}  // namespace KOVA::StateMachine
