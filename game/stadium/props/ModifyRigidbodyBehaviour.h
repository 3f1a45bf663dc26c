// The physical answer to a smash: pushes the object's rigid bodies away from
// the current truck, harder the faster it drives (at each body's point
// nearest the truck, or at the body's position), or throws them as an
// explosion; then, when asked, sets their constraints and kinematic flag.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/types/MinMax.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace RXN::WorldObjects {

class ModifyRigidbodyBehaviour : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    std::vector<Engine::Ref<Engine::Rigidbody>>& RigidBodies() { return m_RigidBodies; }
    void SetConstraints(bool set, Engine::RigidbodyConstraints constraints) {
        m_SetConstraints = set;
        m_RigidbodyConstraints = constraints;
    }
    void SetKinematic(bool set, bool isKinematic) {
        m_SetKinematic = set;
        m_IsKinematic = isKinematic;
    }
    void SetAddForce(bool value) { m_AddForce = value; }
    void SetAddExplosionForce(bool value) { m_AddExplosionForce = value; }
    void SetRandomizeAngle(bool value, Tamsel::Types::MinMaxFloat range) {
        m_RandomizeAngle = value;
        m_AngleRange = range;
    }
    void SetUseClosestPointToCharacter(bool value) { m_UseClosestPointToCharacter = value; }
    void SetForceMultiplier(float value) { m_ForceMultiplier = value; }
    void SetCharacterSpeedMultiplier(float value) { m_CharacterSpeedMultiplier = value; }
    void SetForceMode(Engine::ForceMode mode) { m_ForceMode = mode; }
    void SetExplosion(float radius, float upwardModifier) {
        m_Radius = radius;
        m_UpwardModifier = upwardModifier;
    }
    /// The magnitude of the last push.
    float AppliedForce() const { return m_AppliedForce; }

    void TriggerBehavior() override;
    /// Pushes or explodes every active body; nothing without a current truck.
    void AddForce();

    static void DescribeFields(Engine::FieldTable<ModifyRigidbodyBehaviour>& fields);

private:
    std::vector<Engine::Ref<Engine::Rigidbody>> m_RigidBodies;
    bool m_SetConstraints = false;
    Engine::RigidbodyConstraints m_RigidbodyConstraints = Engine::RigidbodyConstraints::None;
    bool m_SetKinematic = false;
    bool m_IsKinematic = false;
    bool m_AddForce = true;
    bool m_RandomizeAngle = false;
    Tamsel::Types::MinMaxFloat m_AngleRange;  // degrees about the vertical axis
    bool m_UseClosestPointToCharacter = true;
    bool m_AddExplosionForce = false;  // only when m_AddForce is off
    float m_ForceMultiplier = 10.0f;
    float m_CharacterSpeedMultiplier = 2.0f;
    Engine::ForceMode m_ForceMode = Engine::ForceMode::Impulse;
    float m_Radius = 7.0f;          // explosion radius
    float m_UpwardModifier = 7.0f;  // explosion lift
    float m_AppliedForce = 0.0f;
};

}  // namespace RXN::WorldObjects
