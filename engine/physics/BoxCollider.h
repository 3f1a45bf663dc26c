// A box-shaped collider: a centre and a size in the object's local space,
// turned with the object and scaled by its world scale. The engine's default
// box is the unit cube around the object's origin.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;

    /// The box's centre in local space.
    Vector3 center() const { return m_Center; }
    void setCenter(Vector3 center);
    /// The box's full size in local space (negative sizes count as positive).
    Vector3 size() const { return m_Size; }
    void setSize(Vector3 size);

protected:
    void BuildWorldShape(const Transform& transform, ColliderWorldShape& out) const override;

private:
    Vector3 m_Center = Vector3::zero;
    Vector3 m_Size = Vector3::one;
};

}  // namespace Engine
