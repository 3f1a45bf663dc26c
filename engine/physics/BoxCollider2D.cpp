/*
 * Builds a box as a four-point polygon in the world's XY plane, with z dropped after the
 * transform.
 */
#include "engine/physics/BoxCollider2D.h"

namespace Engine {

void BoxCollider2D::setSize(Vector2 size) {
    m_Size = size;
    ShapeChanged();
}

void BoxCollider2D::BuildWorldShape(const Matrix4x4& m, Collider2DWorldShape& out) const {
    const Vector2 h = m_Size * 0.5f;
    const Vector2 o = offset();
    // The offset is added before the matrix, so it turns and scales with the object.
    const Vector2 local[4] = {
        {o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    out.kind = Collider2DWorldShape::Kind::Polygon;
    out.points.resize(4);
    for (int i = 0; i < 4; ++i) {
        const Vector3 w = m.MultiplyPoint3x4(Vector3(local[i]));
        out.points[static_cast<std::size_t>(i)] = Vector2(w.x, w.y);
    }
    // One path, ending after point 4.
    out.pathEnds.assign(1, 4u);
}

}  // namespace Engine
