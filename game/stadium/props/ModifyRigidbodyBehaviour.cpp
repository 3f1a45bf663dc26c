/*
 * Answers a world object's trigger by pushing or blasting its listed rigid bodies and then
 * changing their physics settings. The push takes its strength and origin from the current truck,
 * so without one it is skipped, while constraints and the kinematic flag are still applied. One
 * magnitude is worked out per trigger and shared by the bodies; direction and point of application
 * are found for each body.
 */
#include "game/stadium/props/ModifyRigidbodyBehaviour.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace RXN::WorldObjects {

void ModifyRigidbodyBehaviour::DescribeFields(Engine::FieldTable<ModifyRigidbodyBehaviour>& fields) {
    fields.Field("m_RigidBodies", &ModifyRigidbodyBehaviour::m_RigidBodies);
    fields.Field("m_SetConstraints", &ModifyRigidbodyBehaviour::m_SetConstraints);
    fields.Field("m_RigidbodyConstraints", &ModifyRigidbodyBehaviour::m_RigidbodyConstraints);
    fields.Field("m_SetKinematic", &ModifyRigidbodyBehaviour::m_SetKinematic);
    fields.Field("m_IsKinematic", &ModifyRigidbodyBehaviour::m_IsKinematic);
    fields.Field("m_AddForce", &ModifyRigidbodyBehaviour::m_AddForce);
    fields.Field("m_RandomizeAngle", &ModifyRigidbodyBehaviour::m_RandomizeAngle);
    fields.Field("m_AngleRange", &ModifyRigidbodyBehaviour::m_AngleRange);
    fields.Field("m_UseClosestPointToCharacter", &ModifyRigidbodyBehaviour::m_UseClosestPointToCharacter);
    fields.Field("m_AddExplosionForce", &ModifyRigidbodyBehaviour::m_AddExplosionForce);
    fields.Field("m_ForceMultiplier", &ModifyRigidbodyBehaviour::m_ForceMultiplier);
    fields.Field("m_CharacterSpeedMultiplier", &ModifyRigidbodyBehaviour::m_CharacterSpeedMultiplier);
    fields.Field("m_ForceMode", &ModifyRigidbodyBehaviour::m_ForceMode);
    fields.Field("m_Radius", &ModifyRigidbodyBehaviour::m_Radius);
    fields.Field("m_UpwardModifier", &ModifyRigidbodyBehaviour::m_UpwardModifier);
}

namespace {

// Empty references and bodies on inactive objects are passed over, so an inactive body also keeps
// its old constraints and kinematic flag.
bool IsActiveBody(const Engine::Ref<Engine::Rigidbody>& body) {
    return body.get() != nullptr && body->gameObject()->activeInHierarchy();
}

}  // namespace

// The push comes before the settings, so a body that this same trigger freezes or makes kinematic
// has been given its force first.
void ModifyRigidbodyBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    if (m_AddForce || m_AddExplosionForce) AddForce();
    if (m_SetConstraints)
        for (const auto& body : m_RigidBodies)
            if (IsActiveBody(body)) body->setConstraints(m_RigidbodyConstraints);
    if (m_SetKinematic)
        for (const auto& body : m_RigidBodies)
            if (IsActiveBody(body)) body->setIsKinematic(m_IsKinematic);
}

void ModifyRigidbodyBehaviour::AddForce() {
    const auto* characters = KOVA::Services::Locator::Get<KOVA::Characters::CharacterService>();
    KOVA::Characters::Character* truck = characters != nullptr ? characters->CurrentCharacter() : nullptr;
    if (truck == nullptr) return;
    float magnitude = 1.0f;
    // Speed replaces the base of 1 only when it is above zero and the speed multiplier is not
    // zero. With the default multipliers 2 and 10, a normalized speed of 0.8 gives 0.8 * 2 * 10 =
    // 16; a standing truck, or one without a speed controller, gives 1 * 10 = 10.
    if (const auto* speed = truck->GetCharacterController<KOVA::Characters::CharacterSpeedController>())
        if (const float normalized = speed->NormalizedSpeed(); normalized > 0.0f && m_CharacterSpeedMultiplier != 0.0f)
            magnitude = normalized * m_CharacterSpeedMultiplier;
    magnitude *= m_ForceMultiplier;
    m_AppliedForce = magnitude;
    const Engine::Vector3 origin = truck->transform()->position();
    for (const auto& ref : m_RigidBodies) {
        if (!IsActiveBody(ref)) continue;
        Engine::Rigidbody* body = ref.get();
        const Engine::Vector3 nearest = body->ClosestPoint(origin);
        // The setting moves only the point where the force acts, or the centre of the explosion;
        // the direction of a plain push is taken from the nearest point either way.
        const Engine::Vector3 at = m_UseClosestPointToCharacter ? nearest : body->position();
        // A plain push wins when both kinds are switched on.
        if (m_AddForce) {
            Engine::Vector3 force = (nearest - origin).normalized() * magnitude;
            // Each body draws its own angle; turning about the vertical axis keeps the force's
            // length and its upward part.
            if (m_RandomizeAngle)
                force = Engine::Quaternion::AngleAxis(m_AngleRange.GetRandomValue(), Engine::Vector3::up) * force;
            body->AddForceAtPosition(force, at, m_ForceMode);
        } else {
            body->AddExplosionForce(magnitude, at, m_Radius, m_UpwardModifier, m_ForceMode);
        }
    }
}

}  // namespace RXN::WorldObjects
