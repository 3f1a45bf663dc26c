// The state machine of a world object: always driven by its object, it
// remembers the state before the last switch, tells listeners when a new
// state begins, and hands the object's zone, collision, touch and visibility
// events to its current state (dropped while there is none).
#pragma once

#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/states/MachineContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"

namespace KOVA::WorldObjects {

class WorldObject;
class WorldObjectCullingGroup;

class WorldObjectContext : public StateMachine::MachineContext {
public:
    using ContextEvent = Tamsel::Event<WorldObjectContext*>;
    using Caster = WorldObjectBehavior::Caster;

    static constexpr std::string_view WORLD_OBJECT_PARENT_PARAM = "WorldObjectParent";
    static constexpr std::string_view CULLING_GROUP_PARAM = "CullingGroup";

    WorldObject* GetWorldObject() const { return m_WorldObject.get(); }
    WorldObjectState* PreviousState() const { return m_PreviousState.get(); }
    WorldObjectState* CurrentWorldObjectState() const;
    /// The culling group reports all its spheres visible.
    bool IsVisible() const;
    bool IsCleanedUp() const { return !IsInitialized(); }

    void AddOnNewStateBegin(ContextEvent::Handler handler) { m_OnNewStateBegin.Add(std::move(handler)); }
    void RemoveOnNewStateBegin(const ContextEvent::Handler& handler) { m_OnNewStateBegin.Remove(handler); }

    void Initialize(const Tamsel::Racing::ParameterDictionary& parameters = Tamsel::Racing::NoParameters()) override;
    using MachineContext::SetInitialState;
    /// An id that names no state is logged and skipped (never thrown mid-game).
    void SetState(std::string_view stateID) override;
    /// A state of another context is logged and skipped.
    void SetState(StateMachine::MachineState* state) override;
    void CleanUp() override;

    /// Switches now when running and not forced; else only the state the next start enters.
    void SetInitialState(WorldObjectState* initialState, bool force);

    void OnWithinZone(Caster* caster);
    void OnZoneUpdate(Caster* caster);
    void OnOutsideZone(Caster* caster);
    void OnZoneCancelled(Caster* caster);
    void OnCollisionReceived(const CollisionDatas& collisionDatas);
    void OnTouchBegan();
    void OnTouchMoved();
    void OnTouchEnded();
    void OnTouchTapped();
    void OnNaviationTouched();
    void OnVisible();
    void OnHidden();
    /// To every world-object state of the list, not only the current one.
    void OnNewVisualLoaded(Engine::GameObject* asset);
    void OnVisualUnloading(Engine::GameObject* asset);

    template <typename T>
    T* GetActiveBehaviour() const {
        if (WorldObjectState* state = CurrentWorldObjectState())
            for (WorldObjectBehavior* behaviour : state->ActiveBehaviours())
                if (T* typed = dynamic_cast<T*>(behaviour)) return typed;
        return nullptr;
    }
    template <typename T>
    T* GetBehaviour() const {
        for (WorldObjectState* state : WorldObjectStates())
            if (T* typed = state->GetWorldObjectBehavior<T>()) return typed;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> result;
        for (WorldObjectState* state : WorldObjectStates())
            for (T* typed : state->GetWorldObjectBehaviors<T>()) result.push_back(typed);
        return result;
    }
    template <typename T>
    T* GetCurrentStateBehaviour() const {
        WorldObjectState* state = CurrentWorldObjectState();
        return state != nullptr ? state->GetWorldObjectBehavior<T>() : nullptr;
    }
    template <typename T>
    WorldObjectState* GetStateWithBehaviour() const {
        for (WorldObjectState* state : WorldObjectStates())
            if (state->GetWorldObjectBehavior<T>() != nullptr) return state;
        return nullptr;
    }
    /// The states of the list that are world-object states, in order.
    std::vector<WorldObjectState*> WorldObjectStates() const;

    static void DescribeFields(Engine::FieldTable<WorldObjectContext>& fields);

private:
    Engine::Ref<WorldObject> m_WorldObject;
    Engine::Ref<WorldObjectCullingGroup> m_CullingGroup;
    Engine::Ref<WorldObjectState> m_PreviousState;
    ContextEvent m_OnNewStateBegin;
};

}  // namespace KOVA::WorldObjects
