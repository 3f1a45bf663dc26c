// A sphere-shaped collider: a centre in local space and a radius scaled by
// the largest axis of the object's world scale.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;

    /// The sphere's centre in local space.
    Vector3 center() const { return m_Center; }
    void setCenter(Vector3 center);
    /// The radius in local units (a negative radius counts as positive).
    float radius() const { return m_Radius; }
    void setRadius(float radius);

protected:
    void BuildWorldShape(const Transform& transform, ColliderWorldShape& out) const override;

private:
    Vector3 m_Center = Vector3::zero;
    float m_Radius = 0.5f;
};

}  // namespace Engine
