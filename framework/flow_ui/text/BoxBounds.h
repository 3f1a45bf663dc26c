// The world half-extents of a box collider as the text components read them:
// its world bounds after the physics transforms are brought up to date, or,
// while its object is inactive (when the bounds are empty), the box's size
// scaled by the given transform's world scale.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
class BoxCollider;
class Transform;
}  // namespace Engine

namespace Tamsel::UI::Components::Text {

/// Half-extents of `collider` in world units; `scaleFrom` gives the world
/// scale used while the collider's object is inactive.
Engine::Vector3 BoxWorldHalfExtents(const Engine::BoxCollider& collider, const Engine::Transform& scaleFrom);

}  // namespace Tamsel::UI::Components::Text
