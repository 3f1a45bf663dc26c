// The part of a world object that a character's collision sweep can hit: a
// component on one of the object's colliders, bound to the object's
// collision handler, to which it passes the hits it receives. A receiver
// marked activated-by-touch only counts while the player has chosen it by
// touch (the collision controller checks).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
struct RaycastHit;
}  // namespace Engine

namespace KOVA::Characters {
class Character;
}  // namespace KOVA::Characters

namespace KOVA::WorldObjects {

class WorldObjectCollisionHandler;

class WorldObjectCastReceiver : public Engine::Behaviour {
public:
    bool IsActivatedByTouch() const { return m_IsActivatedByTouch; }
    void SetIsActivatedByTouch(bool value) { m_IsActivatedByTouch = value; }
    bool ReceivesCollisions() const { return _receivesCollisions; }
    WorldObjectCollisionHandler* CollisionHandler() const { return m_CollisionHandler.get(); }

    /// Binds the receiver to the handler.
    void Initialize(WorldObjectCollisionHandler* handler);
    /// Unbinds it.
    void CleanUp();
    /// Passed on to the handler while bound.
    void OnCastReceived(Characters::Character* character, const Engine::RaycastHit& hit);
    void OnCastingComplete();

    static void DescribeFields(Engine::FieldTable<WorldObjectCastReceiver>& fields);

private:
    Engine::Ref<WorldObjectCollisionHandler> m_CollisionHandler;
    bool m_IsActivatedByTouch = false;
    bool _receivesCollisions = false;
};

}  // namespace KOVA::WorldObjects
