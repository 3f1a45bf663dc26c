// A circle collider in the object's plane: a radius around the offset,
// scaled by the larger of the object's world x and y scales.
#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;

    float radius() const { return m_Radius; }
    void setRadius(float radius);

protected:
    void BuildWorldShape(const Matrix4x4& localToWorld, Collider2DWorldShape& out) const override;

private:
    float m_Radius = 0.5f;
};

}  // namespace Engine
