// A state of the sandbox's machine context: found by its text id, it moves
// its context on to its next state (none leaves the context without a
// current state) when it ends.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/states/KOVAState.h"

namespace KOVA::StateMachine {

class MachineContext;

class MachineState : public KOVAState {
public:
    const std::string& MachineStateID() const { return m_MachineStateID; }
    /// Sets the id (also the pattern's StateId).
    void SetMachineStateID(std::string_view id);
    MachineState* NextState() const { return m_NextState.get(); }
    void SetNextStateField(MachineState* state) { m_NextState = state; }
    MachineContext* OwnerContext() const { return m_MachineContext.get(); }

    /// Stores the owning context.
    virtual void Initialize(MachineContext* machineContext);
    virtual void UpdateMachineState(float /*deltaTime*/) {}
    virtual void LateUpdateMachineState(float /*deltaTime*/) {}
    /// The state that follows this one (its next state unless overridden).
    virtual MachineState* GetNextState() { return m_NextState.get(); }
    /// Asks the owning context to switch to GetNextState().
    virtual void SetNextState();
    virtual void SetNextState(MachineState* nextState);
    /// Ends the state, then moves the context on to the next state.
    void OnEnd() override;

    static void DescribeFields(Engine::FieldTable<MachineState>& fields);

protected:
    /// The state's id comes from the scene's field.
    void Awake() override;

private:
    bool m_ShowStateIdInEditor = false;  // an editor flag
    std::string m_MachineStateID;
    Engine::Ref<MachineState> m_NextState;
    Engine::Ref<MachineContext> m_MachineContext;
};

}  // namespace KOVA::StateMachine
