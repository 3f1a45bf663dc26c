// One state of a MachineContext: a component on the context's scene node (or
// below it) with an id, a follower and the life-cycle calls the context makes
// on it. Start makes it active; the context's updates reach it while it is
// current; it finishes by itself with EndState (the context moves on to
// GetNextState()) or is switched away from with CancelState. A state stays in
// its context's list for the context's whole life and may be entered again.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class MachineContext;

class MachineState : public Engine::Behaviour {
public:
    MachineState() = default;
    ~MachineState() override = default;

    /// The id the context finds the state by; typed families return their
    /// enumeration value's text.
    virtual const std::string& StateID() const { return m_StateID; }
    void SetStateID(std::string_view id) { m_StateID = id; }
    bool IsStateActive() const { return m_IsStateActive; }
    MachineContext* Context() const { return m_MachineContext.get(); }
    MachineState* NextState() const { return m_NextState.get(); }
    void SetNextStateReference(MachineState* next) { m_NextState = next; }
    bool AutoEndStateOnLateUpdate() const { return m_AutoEndStateOnLateUpdate; }
    void SetAutoEndStateOnLateUpdate(bool value) { m_AutoEndStateOnLateUpdate = value; }
    bool ShowStateIdInEditor() const { return m_ShowStateIdInEditor; }

    /// Raised when the state ends normally, before the context moves on.
    Tamsel::Event<>& OnStateEnded() { return m_OnStateEnded; }

    /// Stores the owner.
    virtual void Initialize(MachineContext* context);
    /// Becomes active and tells the owner that its status changed.
    virtual void StartState();
    /// Per-frame work of subclasses (they call the base).
    virtual void UpdateState(float deltaTime);
    /// Ends the state when it auto-ends on its late update.
    virtual void LateUpdateState(float deltaTime);
    /// The context switched away from this active state.
    virtual void CancelState();
    /// Finishes the state: the owner moves on to GetNextState().
    virtual void EndState();
    virtual void CleanUp();
    /// The follower; subclasses choose it at run time.
    virtual MachineState* GetNextState();
    /// Raises OnStateEnded, then asks the owner to switch to GetNextState().
    virtual void SetNextState();
    /// Asks the owner to switch to the given state.
    virtual void SetNextState(MachineState* state);
    /// Logs "State : <id> : <message>" when the owner shows debug messages.
    virtual void ShowDebugMessage(std::string_view message);

    /// The editor check of the typed families; nothing for plain states.
    virtual void OnValidate() {}
    /// Content hook: documents are validated like the editor validates them.
    void OnAfterDeserialize() { OnValidate(); }

    static void DescribeFields(Engine::FieldTable<MachineState>& fields);

protected:
    /// The refusal of a typed family: hides the free-text id and logs
    /// "[<tag>] <family> states do not allow users to custom set their state
    /// id through the parent's text field!" (once, while the field shows).
    void RefuseEditorStateId(std::string_view tag, std::string_view family);

    bool m_ShowStateIdInEditor = true;             // the editor shows the free-text id
    std::string m_StateID;                         // the id typed in the editor
    bool m_AutoEndStateOnLateUpdate = false;       // end at the first late update
    Engine::Ref<MachineState> m_NextState;         // the follower when this state ends
    Tamsel::Event<> m_OnStateEnded;                // raised on a normal end
    Engine::Ref<MachineContext> m_MachineContext;  // the owner, set by Initialize
    bool m_IsStateActive = false;                  // between start and end or cancel
};

}  // namespace Tamsel::Racing
