// A state of a world object's context: it holds the behaviours it arms,
// steps and disarms, and hands them the object's events. Ending it moves the
// context to its next state before its own behaviours are disarmed; a state
// cancelled by another disarms them, then tells them.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/states/MachineState.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class WorldObjectContext;

class WorldObjectState : public StateMachine::MachineState {
public:
    using Caster = WorldObjectBehavior::Caster;

    /// The state's context as a world-object context, else null.
    WorldObjectContext* GetWorldObjectContext() const;
    /// The armed behaviours, built anew on every call.
    std::vector<WorldObjectBehavior*> ActiveBehaviours() const;
    const std::vector<Engine::Ref<WorldObjectBehavior>>& AllBehaviours() const { return m_WorldObjectBehaviors; }
    void AddBehaviour(WorldObjectBehavior* behaviour) { m_WorldObjectBehaviors.emplace_back(behaviour); }

    void OnBegin() override;
    void OnEnd() override;
    void OnCancel() override;
    void CleanUp() override;
    void Initialize(StateMachine::MachineContext* machineContext) override;
    void UpdateMachineState(float deltaTime) override;
    void LateUpdateMachineState(float deltaTime) override;

    virtual void OnWithinZone(Caster* caster);
    virtual void OnZoneUpdate(Caster* caster);
    virtual void OnOutsideZone(Caster* caster);
    virtual void OnZoneCancelled(Caster* caster);
    virtual void OnCollisionReceived(const CollisionDatas& collisionDatas);
    virtual void OnVisible();
    virtual void OnHidden();
    virtual void OnTouchBegan();
    virtual void OnTouchMoved();
    virtual void OnTouchEnded();
    virtual void OnTouchTapped();
    virtual void OnNavigationTouched();
    /// Disarms every behaviour.
    virtual void StopState();

    void OnNewVisualLoaded(Engine::GameObject* asset);
    void OnVisualUnloading(Engine::GameObject* asset);
    /// Replaces the state's next state.
    void OverrideNextState(StateMachine::MachineState* nextState) { SetNextStateField(nextState); }

    template <typename T>
    T* GetWorldObjectBehavior() const {
        for (const auto& behaviour : m_WorldObjectBehaviors)
            if (T* typed = dynamic_cast<T*>(behaviour.get())) return typed;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetWorldObjectBehaviors() const {
        std::vector<T*> result;
        for (const auto& behaviour : m_WorldObjectBehaviors)
            if (T* typed = dynamic_cast<T*>(behaviour.get())) result.push_back(typed);
        return result;
    }

    static void DescribeFields(Engine::FieldTable<WorldObjectState>& fields);

private:
    /// Calls `call` on every behaviour of the list that is there, in order.
    template <typename F>
    void ForEachBehaviour(F&& call) const {
        for (const auto& behaviour : m_WorldObjectBehaviors)
            if (WorldObjectBehavior* b = behaviour.get()) call(*b);
    }
    template <typename F>
    void ForEachTouchable(F&& call) const;

    std::vector<Engine::Ref<WorldObjectBehavior>> m_WorldObjectBehaviors;  // in the order they are called
};

}  // namespace KOVA::WorldObjects
