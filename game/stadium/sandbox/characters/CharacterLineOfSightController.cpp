/*
 * Decides whether a truck can see a world object by casting one ray from its sight anchor to the
 * centre of the object's line-of-sight box. The object counts as seen if that box is the closest
 * thing hit, or if the anchor is already inside the box. IsInLineOfSight remembers the target and
 * fills the shared hit buffer, and CleanUp empties both.
 */
#include "game/stadium/sandbox/characters/CharacterLineOfSightController.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "framework/core/logging/Detamsel.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/utilities/RaycastHelper.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::Characters {

bool CharacterLineOfSightController::IsInLineOfSight(WorldObjects::WorldObject* targetWorldObject) {
    m_CurrentTargetWorldObject = targetWorldObject;
    Engine::BoxCollider* box = targetWorldObject != nullptr ? targetWorldObject->LineOfSightBoxCollider() : nullptr;
    // A target that is null or has no box is logged but reported as visible, so a setup error does
    // not block the caller.
    if (box == nullptr) {
        Tamsel::Detamsel::LogError("LineOfSight", NO_COLLIDER_ERROR);
        return true;
    }
    const Engine::Transform* anchor = m_LineOfSightAnchor.get();
    if (anchor == nullptr && m_Character) anchor = m_Character->transform();
    if (anchor == nullptr) return true;
    const Engine::Bounds bounds = box->bounds();
    const Engine::Vector3 origin = anchor->position();
    const Engine::Vector3 direction = (bounds.center - origin).normalized();
    const float range = m_MaxLOSRange == -1.0f ? Engine::Mathf::Infinity : m_MaxLOSRange;
    const auto& masks = LayerConstants::LayerMasks();
    // The target's own box must lie on one of these layers too, or the ray passes it by.
    const int mask = masks.TERRAIN | masks.OBSTACLES | masks.COLLISION_DETECTION;
    const int count = Engine::Physics::RaycastNonAlloc(origin, direction, m_RaycastHits, range, mask);
    if (count > 0) {
        const Engine::RaycastHit closest = Utilities::RaycastHelper::GetClosestRaycastHit(m_RaycastHits, count);
        if (closest.collider.get() == box) return true;
    }
    // Reached when something else is closer or nothing was hit. An anchor at the exact centre of
    // the box gives a zero direction, so this test decides that case.
    return bounds.Contains(origin);
}

void CharacterLineOfSightController::OnCharacterInLineOfSight() {
    if (Character* character = m_Character.get()) character->StopMovement(false);
}

void CharacterLineOfSightController::CleanUp() {
    BaseCharacterController::CleanUp();
    m_CurrentTargetWorldObject.reset();
    m_RaycastHits.fill(Engine::RaycastHit{});
}

void CharacterLineOfSightController::DescribeFields(Engine::FieldTable<CharacterLineOfSightController>& fields) {
    fields.Field("m_LineOfSightAnchor", &CharacterLineOfSightController::m_LineOfSightAnchor);
    fields.Field("m_MaxLOSRange", &CharacterLineOfSightController::m_MaxLOSRange);
}

}  // namespace KOVA::Characters
