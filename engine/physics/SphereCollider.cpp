/*
 * Turns a local centre and radius into the world-space sphere the physics queries read, and
 * reports each change through ShapeChanged once the new value is stored.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/Transform.h"

namespace Engine {

void SphereCollider::setCenter(Vector3 center) {
    m_Center = center;
    ShapeChanged();
}

void SphereCollider::setRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

void SphereCollider::BuildWorldShape(const Transform& transform, ColliderWorldShape& out) const {
    const Vector3 s = transform.lossyScale();
    // Signs are dropped so that mirrored objects keep a positive radius: scale (1, -3, 2) with
    // radius 0.5 gives 1.5.
    const float scale = std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
    out.kind = ColliderWorldShape::Kind::Sphere;
    out.convex = CollisionGeometry::ConvexShape::Point(transform.localToWorldMatrix().MultiplyPoint3x4(m_Center),
                                                       std::fabs(m_Radius) * scale);
    out.bounds = out.convex.Bounds();
}

}  // namespace Engine
