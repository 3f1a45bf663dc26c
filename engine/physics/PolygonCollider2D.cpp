/*
 * Stores a polygon as a list of local point paths and flattens them into one world-space point
 * list when the shape is built. Each edit that is accepted ends in ShapeChanged, while a refused
 * one leaves the paths as they were.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/Debug.h"

namespace Engine {

PolygonCollider2D::PolygonCollider2D() : m_Paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

const std::vector<Vector2>& PolygonCollider2D::points() const {
    // The result is a reference, so with no paths it must refer to something that outlives the
    // call.
    static const std::vector<Vector2> s_None;
    return m_Paths.empty() ? s_None : m_Paths.front();
}

void PolygonCollider2D::setPoints(std::vector<Vector2> points) {
    // After a path count of 0 there is no first path to replace, so one is made.
    if (m_Paths.empty())
        m_Paths.push_back(std::move(points));
    else
        m_Paths.front() = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::setPathCount(int count) {
    if (count < 0) {
        Debug::LogError(Tamsel::Format("PolygonCollider2D '{0}': a path count of {1} is refused.", name(), count));
        return;
    }
    m_Paths.resize(static_cast<std::size_t>(count));
    ShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) {
        Debug::LogError(
            Tamsel::Format("PolygonCollider2D '{0}': there is no path {1} (it has {2}).", name(), index, pathCount()));
        return {};
    }
    return m_Paths[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0 || index >= pathCount()) {
        Debug::LogError(
            Tamsel::Format("PolygonCollider2D '{0}': there is no path {1} (it has {2}); set the path count first.",
                           name(), index, pathCount()));
        return;
    }
    m_Paths[static_cast<std::size_t>(index)] = std::move(points);
    ShapeChanged();
}

int PolygonCollider2D::GetTotalPointCount() const {
    int n = 0;
    for (const auto& p : m_Paths) n += static_cast<int>(p.size());
    return n;
}

void PolygonCollider2D::BuildWorldShape(const Matrix4x4& m, Collider2DWorldShape& out) const {
    out.kind = Collider2DWorldShape::Kind::Polygon;
    out.points.clear();
    out.pathEnds.clear();
    // The offset is added before the matrix, so it turns and scales with the object.
    const Vector2 o = offset();
    for (const auto& path : m_Paths) {
        for (const Vector2& p : path) {
            const Vector3 w = m.MultiplyPoint3x4(Vector3(p + o));
            out.points.emplace_back(w.x, w.y);
        }
        // Each entry is the index just past its path's last point: paths of 4 and 3 points give 4
        // and 7. An empty path repeats the previous end.
        out.pathEnds.push_back(static_cast<std::uint32_t>(out.points.size()));
    }
}

}  // namespace Engine
