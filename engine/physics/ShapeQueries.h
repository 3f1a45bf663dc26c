// The narrow-phase tests of one collider shape: against a ray, a swept
// convex shape, a convex shape at rest and another collider, and its closest
// point. Mesh shapes are tested triangle by triangle after a box check.
// Engine internals behind Physics and the trigger volumes.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGeometry.h"

namespace Engine::ShapeQueries {

struct Hit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
    int triangleIndex = -1;
};

/// `direction` is unit length. Back faces of mesh triangles count only when
/// `hitBackfaces` is set.
bool Ray(const ColliderWorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance, bool hitBackfaces,
         Hit& hit);

/// `sweptBounds` encloses the moving shape over the whole sweep.
bool Sweep(const ColliderWorldShape& shape, const CollisionGeometry::ConvexShape& moving, Vector3 direction,
           float maxDistance, const CollisionGeometry::Aabb& sweptBounds, Hit& hit);

bool Overlaps(const ColliderWorldShape& shape, const CollisionGeometry::ConvexShape& query);
bool Overlaps(const ColliderWorldShape& a, const ColliderWorldShape& b);

Vector3 ClosestPoint(const ColliderWorldShape& shape, Vector3 point);

}  // namespace Engine::ShapeQueries
