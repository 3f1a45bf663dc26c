// The game's state machine: a component that holds its states, enters an
// initial one and switches between them by their text id (typed ids are
// string-valued enumerations) or when a state ends. It keeps the id of the
// state it left. It is advanced either by the engine's frame callbacks
// (UseEngineUpdate, the default) or by its owner with an explicit frame time
// (UpdateContext / LateUpdateContext); the first manual update turns engine
// updates off for good. It has no pause handling of its own: an owner that
// pauses simply stops calling the manual updates.
//
// Every switch runs in this order: the previous id is recorded, the old
// state is cancelled (only while still active), the new one becomes current
// and is started. Switching to no state (a state whose follower is none)
// leaves the context without a current state until the next switch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Tamsel::Racing {

class MachineContext : public Engine::Behaviour {
public:
    /// Which pass of the current state an update runs.
    enum class eUpdateType { UPDATE = 0, LATE_UPDATE = 1 };

    MachineContext() = default;
    ~MachineContext() override = default;

    bool ShowDebugMessages() const { return m_ShowDebugMessages; }
    void SetShowDebugMessages(bool value) { m_ShowDebugMessages = value; }
    MachineState* CurrentState() const { return m_CurrentState.get(); }
    const std::string& PreviousStateID() const { return m_PreviousStateID; }
    bool UseEngineUpdate() const { return m_UseEngineUpdate; }
    void SetUseEngineUpdate(bool value) { m_UseEngineUpdate = value; }
    bool StartMachineOnInitialize() const { return m_StartMachineOnInitialize; }
    void SetStartMachineOnInitialize(bool value) { m_StartMachineOnInitialize = value; }
    bool InitializeOnStart() const { return m_InitializeOnStart; }
    void SetInitializeOnStart(bool value) { m_InitializeOnStart = value; }
    bool IsInitialized() const { return m_IsInitialized; }
    bool HasDoneCleanup() const { return m_HasDoneCleanup; }

    /// The states, in list order, and the one StartContext enters. Set them
    /// before Initialize (a document sets them as fields).
    void AddState(MachineState* state) { m_States.emplace_back(state); }
    const std::vector<Engine::Ref<MachineState>>& States() const { return m_States; }
    MachineState* InitialState() const { return m_InitialState.get(); }
    void SetInitialState(MachineState* state) { m_InitialState = state; }

    /// Raised whenever a state starts.
    Tamsel::Event<>& OnContextStatusUpdated() { return m_OnContextStatusUpdated; }

    /// Hands every state this context, then starts the machine when asked.
    /// Runs once; the base ignores the parameters.
    virtual void Initialize(const ParameterDictionary& parameters = NoParameters());
    /// Enters the initial state.
    virtual void StartContext();
    /// Switches to the state with this id. ArgumentException ("Unable to find
    /// state: \"id\"") when no state has it; the current one is then untouched.
    /// The id of the current state does nothing.
    virtual void SetState(std::string_view stateId);
    /// Switches to the state with this id when there is one; false (and no
    /// switch) otherwise.
    bool TrySetState(std::string_view stateId);
    /// Switches to the given state (none leaves no current state).
    virtual void SetState(MachineState* state);
    /// The typed id's text.
    void SetState(const Types::TypeSafeEnum& stateId) { SetState(std::string_view(stateId.Value())); }
    /// Advances the current state with the owner's frame time.
    virtual void UpdateContext(float deltaTime);
    virtual void LateUpdateContext(float deltaTime);
    /// Cancels the current state and cleans every state up; once.
    virtual void Cleanup();

    /// The first state with this id (ordinal comparison), or null.
    MachineState* GetState(std::string_view stateId) const;
    /// Ends the current state; when it is still current afterwards (its
    /// follower is itself) it starts again.
    void RestartState();
    /// Raises OnContextStatusUpdated.
    void TriggerStatusUpdatedCallback();

    static void DescribeFields(Engine::FieldTable<MachineContext>& fields);

protected:
    /// The next state starts as if none was current before it.
    void ClearPreviousStateID() { m_PreviousStateID.clear(); }
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Engine::Ref<MachineState> m_InitialState;         // entered by StartContext
    std::vector<Engine::Ref<MachineState>> m_States;  // the states, in list order
    bool m_InitializeOnStart = false;                 // initialise when the engine starts the component
    bool m_ShowDebugMessages = false;                 // states log their life-cycle calls
    bool m_UseEngineUpdate = true;                    // the engine's frames advance the state
    bool m_StartMachineOnInitialize = true;           // Initialize ends with StartContext

private:
    void UpdateCurrentState(eUpdateType type, float deltaTime);
    /// Logs the misuse and turns engine updates off before a manual update.
    void ValidateManualUpdate(bool isLateUpdate);

    std::string m_PreviousStateID;  // the state current before the last switch
    Engine::Ref<MachineState> m_CurrentState;
    bool m_IsInitialized = false;
    bool m_HasDoneCleanup = false;
    Tamsel::Event<> m_OnContextStatusUpdated;  // raised when a state starts
};

}  // namespace Tamsel::Racing
