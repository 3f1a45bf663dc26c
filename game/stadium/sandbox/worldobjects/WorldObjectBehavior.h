// The contract of a world object's behaviours: a state lists them in the
// order it calls them; they are armed when their state begins, stepped
// while it runs, disarmed when it ends or is cancelled, and hear the zone,
// collision, visibility and visual calls the state hands down. What a
// behaviour means to a character that interacts with the object is its item
// behaviour type.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectCollisionData.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace KOVA::Characters {
class Character;
class ZoneDetectionCasterController;
}  // namespace KOVA::Characters

namespace KOVA::WorldObjects {

class WorldObject;
class WorldObjectContext;

#define KOVA_ITEM_BEHAVIOUR_TYPE(X) \
    X(NONE, 0)                      \
    X(SHOOT, 1)                     \
    X(PICKUP, 2) X(DROP_ITEM, 3) X(COLLIDE_ITEM, 4) X(MULTI_SHOOT, 5) X(NET, 11) X(INTERACT, 12) X(RACING, 13)

/// What a behaviour means to a character that interacts with its object.
ENGINE_ENUM(eItemBehaviourType, int, KOVA_ITEM_BEHAVIOUR_TYPE)

class WorldObjectBehavior : public Engine::Behaviour {
public:
    using eItemBehaviourType = WorldObjects::eItemBehaviourType;
    using Caster = Characters::ZoneDetectionCasterController;

    virtual eItemBehaviourType ItemBehaviourType() const { return m_ItemBehaviourType; }
    void SetItemBehaviourType(eItemBehaviourType type) { m_ItemBehaviourType = type; }
    bool IsBehaviourActive() const { return m_IsBehaviourActive; }
    WorldObjectContext* Context() const { return m_Context.get(); }
    /// The context's world object, or null without a context.
    WorldObject* CurrentWorldObject() const;
    /// An advertisement is on screen or being brought up.
    static bool IsAdShowingOrShown();
    Characters::Character* ZoneTriggeringCharacter() const { return m_ZoneTriggeringCharacter; }
    void SetZoneTriggeringCharacter(Characters::Character* character) { m_ZoneTriggeringCharacter = character; }

    virtual void OnWithinZone(Caster* /*caster*/) {}
    virtual void OnZoneUpdate(Caster* /*caster*/) {}
    virtual void OnOutsideZone(Caster* /*caster*/) {}
    virtual void OnZoneCancelled(Caster* /*caster*/) {}
    virtual void OnCollisionReceived(const CollisionDatas& /*collisionDatas*/) {}
    /// Offers the object to the current character; true when it acted on it.
    virtual bool ProcessBehaviour();
    virtual void Initialize(WorldObjectContext* context);
    virtual void UpdateBehaviour(float /*deltaTime*/) {}
    virtual void LateUpdateBehaviour(float /*deltaTime*/) {}
    virtual void CleanUp();
    virtual void OnCancel() {}
    virtual void ResetOnCancel() {}
    virtual void OnVisible() {}
    virtual void OnHidden() {}
    virtual void ActivateBehavior() {}
    virtual void DeactivateBehavior() {}
    /// Disarms the behaviour; subclasses act, then call this first.
    virtual void TriggerBehavior();
    virtual void OnNewVisualLoaded(Engine::GameObject* /*asset*/) {}
    /// Appends what is wrong with the behaviour's authored ids (the object's
    /// set-up reports them by the object's name).
    virtual void AuthoringProblems(std::vector<std::string>& /*problems*/) const {}
    virtual void OnVisualUnloading(Engine::GameObject* /*asset*/) {}

    static void DescribeFields(Engine::FieldTable<WorldObjectBehavior>& fields);

protected:
    bool m_IsBehaviourActive = false;  // armed

private:
    Characters::Character* m_ZoneTriggeringCharacter = nullptr;  // only during a trigger call
    eItemBehaviourType m_ItemBehaviourType = eItemBehaviourType::NONE;
    Engine::Ref<WorldObjectContext> m_Context;
};

}  // namespace KOVA::WorldObjects
