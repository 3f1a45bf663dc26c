// A boost pad of the arena.
// Stand-in: the pad's direction test, its running lights and its animator, which come with the world-object behaviours of boost and jump pads.
// When the truck touches it, it puts the truck into the boost state with
// itself as the source, and tells the boost state where the truck should head
// for (forward, backward on a bidirectional pad, or exactly along the pad).
// The pad's collider is switched off while it boosts and back on when the
// boost is done with it.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/physics/Collider.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class BoostPadBehaviour : public WorldObjectBehavior {
public:
    Engine::Collider* PadCollider() const { return m_Collider.get(); }
    void SetPadCollider(Engine::Collider* collider) { m_Collider = collider; }
    Engine::Transform* Destination() const { return m_Destination.get(); }
    void SetDestination(Engine::Transform* destination) { m_Destination = destination; }
    Engine::Transform* OppositionDestination() const { return m_OppositionDestination.get(); }
    void SetOppositionDestination(Engine::Transform* destination) { m_OppositionDestination = destination; }
    bool IsBidirectional() const { return m_IsBidirectional; }
    void SetIsBidirectional(bool value) { m_IsBidirectional = value; }
    bool TriggerFromAllDirections() const { return _triggerFromAllDirections; }
    void SetTriggerFromAllDirections(bool value) { _triggerFromAllDirections = value; }
    bool UseExactDirection() const { return _useExactDirection; }
    void SetUseExactDirection(bool value) { _useExactDirection = value; }
    /// The pad's own transform (the world object's when it has one).
    Engine::Transform* ExactDestination() const;
    /// A child of the pad turned 180 degrees about the vertical, made on first use for a bidirectional pad.
    Engine::Transform* OppositeDirectionEulerAngle();

    /// Switches the pad's collider back on.
    void EnableBoostPad();
    /// Puts the character into boost from this pad (its collider off meanwhile).
    void TriggerBoost(Characters::Character* character);

    static void DescribeFields(Engine::FieldTable<BoostPadBehaviour>& fields);

private:
    Engine::Ref<Engine::Collider> m_Collider;
    Engine::Ref<Engine::Transform> m_Destination;
    bool _triggerFromAllDirections = false;
    bool _useExactDirection = false;
    bool m_IsBidirectional = false;
    Engine::Ref<Engine::Transform> m_OppositionDestination;
    Engine::Ref<Engine::Transform> m_OppositeDirectionEulerAngle;
};

}  // namespace KOVA::WorldObjects
