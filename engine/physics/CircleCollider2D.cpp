/*
 * Places a circle in the world plane for the cache in Collider2D, which derives the box from
 * centre and radius. Points and path ends are emptied because the output object is reused between
 * builds.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace Engine {

void CircleCollider2D::setRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildWorldShape(const Matrix4x4& m, Collider2DWorldShape& out) const {
    const Vector3 c = m.MultiplyPoint3x4(Vector3(offset()));
    const Vector3 s = m.lossyScale();
    out.kind = Collider2DWorldShape::Kind::Circle;
    out.center = Vector2(c.x, c.y);
    out.radius = std::fabs(m_Radius) * std::fmax(std::fabs(s.x), std::fabs(s.y));
    out.points.clear();
    out.pathEnds.clear();
}

}  // namespace Engine
