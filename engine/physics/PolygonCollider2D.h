// A polygon collider in the object's plane: one or more closed paths of
// local points (the offset added). Paths may be concave; a path inside
// another makes a hole (even-odd rule). A new collider holds one path: the
// 1 x 1 square around the origin.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    /// The first path.
    const std::vector<Vector2>& points() const;
    void setPoints(std::vector<Vector2> points);

    int pathCount() const { return static_cast<int>(m_Paths.size()); }
    /// Grows with empty paths or drops the last ones; negative counts are logged and ignored.
    void setPathCount(int count);
    /// The points of a path; an empty list for an index out of range (logged).
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    int GetTotalPointCount() const;

protected:
    void BuildWorldShape(const Matrix4x4& localToWorld, Collider2DWorldShape& out) const override;

private:
    std::vector<std::vector<Vector2>> m_Paths;
};

}  // namespace Engine
