// A rectangle collider in the object's plane: a size around the offset,
// turned, scaled and sheared with the object's transform.
#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;

    /// Full width and height in local units.
    Vector2 size() const { return m_Size; }
    void setSize(Vector2 size);

protected:
    void BuildWorldShape(const Matrix4x4& localToWorld, Collider2DWorldShape& out) const override;

private:
    Vector2 m_Size = Vector2::one;
};

}  // namespace Engine
