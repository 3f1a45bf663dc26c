// A capsule-shaped collider: a cylinder with half spheres at both ends,
// along the object's local X, Y or Z axis. The height is the full length
// end to end; a height below twice the radius leaves a sphere. The radius
// scales with the larger of the world scales across the axis, the height
// with the world scale along it.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;

    /// The capsule's centre in local space.
    Vector3 center() const { return m_Center; }
    void setCenter(Vector3 center);
    float radius() const { return m_Radius; }
    void setRadius(float radius);
    /// End to end, in local units.
    float height() const { return m_Height; }
    void setHeight(float height);
    /// The local axis it lies along: 0 = X, 1 = Y, 2 = Z. Other values are
    /// logged and ignored.
    int direction() const { return m_Direction; }
    void setDirection(int direction);

    /// The world centres of the two end spheres (equal for a sphere-like capsule).
    void GetWorldPoints(Vector3& point0, Vector3& point1) const;
    /// The world radius.
    float worldRadius() const;

protected:
    void BuildWorldShape(const Transform& transform, ColliderWorldShape& out) const override;

private:
    Vector3 m_Center = Vector3::zero;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

}  // namespace Engine
