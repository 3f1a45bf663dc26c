/*
 * Moves stadium world objects between two parents as their colliders enter and leave a trigger
 * volume. Both callbacks go through one helper and differ only in the parent they hand over;
 * nothing is remembered between them.
 */
#include "game/stadium/props/MovingPlatformParentController.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/eWorldObjectTag.h"

namespace RXN::WorldObjects {

void MovingPlatformParentController::DescribeFields(Engine::FieldTable<MovingPlatformParentController>& fields) {
    fields.Field("_platformParent", &MovingPlatformParentController::_platformParent);
    fields.Field("_worldParent", &MovingPlatformParentController::_worldParent);
}

// The collider may sit on a child: the search climbs to the owning world object, and that whole
// object is moved. Untagged objects stay where they are, and an unset parent turns that direction
// off.
void MovingPlatformParentController::Reparent(Engine::Collider* other, Engine::Transform* parent) {
    if (other == nullptr || parent == nullptr) return;
    auto* worldObject = other->gameObject()->GetComponentInParent<KOVA::WorldObjects::WorldObject>();
    if (worldObject == nullptr || !worldObject->HasTag(KOVA::WorldObjects::eWorldObjectTag::MT_STADIUM_WO)) return;
    worldObject->transform()->SetParent(parent, true);
}

void MovingPlatformParentController::OnTriggerEnter(Engine::Collider* other) { Reparent(other, _platformParent.get()); }

void MovingPlatformParentController::OnTriggerExit(Engine::Collider* other) { Reparent(other, _worldParent.get()); }

}  // namespace RXN::WorldObjects
