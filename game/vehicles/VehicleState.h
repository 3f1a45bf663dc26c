// The base of every car state: one behaviour of the car (racing, a boost, a
// crash, a stop, ...) entered by its id. It carries the ids that may replace
// it while it runs, whether asking for it again restarts its effect, and a
// modifier timeout that ends it when it runs out. Starting it adds its stat
// modifiers, sets up the simulation and announces the state on the game
// event bus; leaving it, by replacement or by its own end, removes the
// modifiers. A state that ends asks its context for its follower, by default
// the context's default id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/vehicles/VehicleStateID.h"

namespace Tamsel::Racing {

class GridObject;
class VehicleContext;

class VehicleState : public MachineState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleState>& fields);
    explicit VehicleState(eVehicleStateID id = eVehicleStateID::NORMAL_RACING);
    ~VehicleState() override;

    eVehicleStateID VehicleStateID() const { return m_VehicleStateID; }
    /// The ids that may replace the running state; an empty list lets every id in.
    const std::vector<std::string>& CanBeInterruptedByList() const { return m_CanBeInterruptedBy; }
    void SetCanBeInterruptedBy(std::vector<std::string> ids) { m_CanBeInterruptedBy = std::move(ids); }
    bool CanBeInterruptedBy(std::string_view id) const;
    bool CanRetriggerState() const { return m_CanRetriggerState; }
    void SetCanRetriggerState(bool value) { m_CanRetriggerState = value; }
    ManualUpdateTimer& ModifierTimeout() { return m_ModifierTimeout; }
    /// The owning context when it is a car's.
    VehicleContext* CurrentVehicleContext() const;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;
    void EndState() override;
    void CleanUp() override;
    /// Ignores the given state: the follower is GetNextVehicleStateId().
    void SetNextState(MachineState* next) override;
    using MachineState::SetNextState;
    void OnValidate() override { RefuseEditorStateId("VehicleState", "Vehicle"); }

    /// Whether starting the state announces it on the game event bus.
    virtual bool IsSendingEventStateChanged() const { return true; }
    /// The unscaled-time pass of the car's frame (timers that must not slow down with the race).
    virtual void UpdateStateWithStandardTime(float /*deltaTime*/) {}
    virtual void Pause() {}
    virtual void Resume() {}
    /// A tap on the accelerate control.
    virtual void TryAccelerate() {}
    virtual void ProcessGridObjectDragBegan(GridObject* /*gridObject*/) {}
    virtual void ProcessGridObjectDragEnded(GridObject* /*gridObject*/) {}
    /// Asked for again while it runs, when retriggerable.
    virtual void RetriggerState() {}
    /// The id entered when the state ends by itself.
    virtual eVehicleStateID GetNextVehicleStateId() const;

protected:
    virtual void AddModifiers() {}
    virtual void UpdateSimulationController() {}
    /// Stops the modifier timeout.
    virtual void RemoveModifiers();
    virtual void OnModifierTimeoutUpdated(float /*deltaTime*/) {}
    virtual void SendStateChangedEvent();
    /// EndState with the state's own leaving logic run before its follower starts (so a follower
    /// of the same family is not undone by the logic of the state it follows).
    template <typename Leave>
    void EndStateLeavingFirst(Leave&& leave) {
        RemoveModifiers();
        m_IsStateActive = false;
        ShowDebugMessage("End State");
        leave();
        SetNextState();
    }

    eVehicleStateID m_VehicleStateID;               // the id the car's data gives the state
    std::vector<std::string> m_CanBeInterruptedBy;  // ids that may replace it; empty: all
    bool m_CanRetriggerState = false;               // asking again restarts its effect
    ManualUpdateTimer m_ModifierTimeout{0.0f};      // ends the state when it runs out
};

}  // namespace Tamsel::Racing
