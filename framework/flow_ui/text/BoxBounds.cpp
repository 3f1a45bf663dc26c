/*
 * Chooses between the physics engine's bounds and a product of size and scale, so callers get
 * half-extents whether or not the collider's object is active.
 */
#include "framework/flow_ui/text/BoxBounds.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace Tamsel::UI::Components::Text {

Engine::Vector3 BoxWorldHalfExtents(const Engine::BoxCollider& collider, const Engine::Transform& scaleFrom) {
    Engine::Physics::SyncTransforms();
    if (collider.gameObject()->activeInHierarchy()) return collider.bounds().extents;
    // A size of 4 under a world scale of 0.5 gives 4 * 0.5 * 0.5 = 1; rotation plays no part here.
    const Engine::Vector3 scale = scaleFrom.lossyScale();
    const Engine::Vector3 size = collider.size();
    return {scale.x * size.x * 0.5f, scale.y * size.y * 0.5f, scale.z * size.z * 0.5f};
}

}  // namespace Tamsel::UI::Components::Text
