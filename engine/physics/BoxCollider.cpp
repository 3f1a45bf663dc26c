/*
 * Turns a local centre and size into a world-space oriented box, and reports each change of either
 * through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/Transform.h"

namespace Engine {

void BoxCollider::setCenter(Vector3 center) {
    m_Center = center;
    ShapeChanged();
}

void BoxCollider::setSize(Vector3 size) {
    m_Size = size;
    ShapeChanged();
}

void BoxCollider::BuildWorldShape(const Transform& transform, ColliderWorldShape& out) const {
    const Quaternion rotation = transform.rotation();
    const Vector3 scale = transform.lossyScale();
    const Vector3 axes[3] = {rotation * Vector3::right, rotation * Vector3::up, rotation * Vector3::forward};
    // Scale goes into the half sizes because the axes carry rotation only. Size 2 with scale -3
    // gives |-6| * 0.5 = 3, so mirroring never yields a negative half size.
    const Vector3 half(std::fabs(m_Size.x * scale.x) * 0.5f, std::fabs(m_Size.y * scale.y) * 0.5f,
                       std::fabs(m_Size.z * scale.z) * 0.5f);
    out.kind = ColliderWorldShape::Kind::Box;
    out.convex =
        CollisionGeometry::ConvexShape::Box(transform.localToWorldMatrix().MultiplyPoint3x4(m_Center), axes, half);
    out.bounds = out.convex.Bounds();
}

}  // namespace Engine
