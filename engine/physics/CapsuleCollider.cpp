/*
 * Turns a capsule's local centre, radius, height and axis into a world-space segment with a
 * radius. An accepted setter value only marks the shape as changed; the build runs when WorldShape
 * is next asked for. The world accessors go through that same call, so they already reflect the
 * latest fields and transform.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/Transform.h"

namespace Engine {

void CapsuleCollider::setCenter(Vector3 center) {
    m_Center = center;
    ShapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    m_Height = height;
    ShapeChanged();
}

void CapsuleCollider::setDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Debug::LogError(Tamsel::Format("CapsuleCollider: direction {0} is not an axis (0 = X, 1 = Y, 2 = Z); kept {1}.",
                                       direction, m_Direction));
        return;
    }
    // BuildWorldShape uses this as a subscript into the scale vector, so it must stay within 0 to
    // 2.
    m_Direction = direction;
    ShapeChanged();
}

void CapsuleCollider::BuildWorldShape(const Transform& transform, ColliderWorldShape& out) const {
    const Vector3 s = transform.lossyScale();
    const Vector3 abs(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    const Vector3 localAxis = m_Direction == 0 ? Vector3::right : (m_Direction == 2 ? Vector3::forward : Vector3::up);
    const float along = abs[m_Direction];
    const float across = m_Direction == 0 ? std::fmax(abs.y, abs.z)
                                          : (m_Direction == 1 ? std::fmax(abs.x, abs.z) : std::fmax(abs.x, abs.y));
    const float radius = std::fabs(m_Radius) * across;
    // With radius 0.5, height 2 and scale (1, 3, 2) along Y, the radius is 1 and half is 3 - 1 =
    // 2, six units end to end. With scale (4, 1, 1) the radius is 2 and 1 - 2 clamps to 0, a
    // sphere.
    const float half = std::fmax(0.0f, std::fabs(m_Height) * along * 0.5f - radius);
    const Vector3 center = transform.localToWorldMatrix().MultiplyPoint3x4(m_Center);
    // Rotation alone keeps the axis at unit length; the scale is already in half.
    const Vector3 axis = transform.rotation() * localAxis;
    out.kind = ColliderWorldShape::Kind::Capsule;
    out.convex = CollisionGeometry::ConvexShape::Segment(center - axis * half, center + axis * half, radius);
    out.bounds = out.convex.Bounds();
}

void CapsuleCollider::GetWorldPoints(Vector3& point0, Vector3& point1) const {
    const auto& shape = WorldShape().convex;
    point0 = shape.p[0];
    point1 = shape.p[1];
}

float CapsuleCollider::worldRadius() const { return WorldShape().convex.radius; }

}  // namespace Engine
