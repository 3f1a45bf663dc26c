// What a ray cast or a shape cast reports for one collider it reached: the
// contact point and surface normal in world space, the distance along the
// cast, and the collider (a weak handle, so a hit kept across frames reads
// null once the collider is destroyed).
#pragma once

#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Transform;

struct RaycastHit {
    Vector3 point;           // the contact point in world space
    Vector3 normal;          // the surface normal at the point, facing the cast
    float distance = 0.0f;   // along the cast from its origin; 0 when the shape overlapped at its start
    Ref<Collider> collider;  // the collider hit
    int triangleIndex = -1;  // the triangle of a mesh collider, else -1

    /// The transform of the collider hit, or null.
    Transform* transform() const;
};

}  // namespace Engine
