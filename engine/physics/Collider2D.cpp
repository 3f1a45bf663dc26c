/*
 * Keeps a flat world-space shape for each 2D collider and answers point, rectangle and circle
 * overlaps against it. Subclasses supply a circle or polygon paths; RefreshShape then adds depth
 * and the bounding box, which the overlap tests use as their first rejection. WorldShape rebuilds
 * lazily when a field or the transform's version has changed. The life-cycle hooks register the
 * collider with PhysicsWorld2D, guarded by m_InWorld.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float SqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // For p (3, 4) and the segment (0, 0) to (2, 0), t is 6 / 4 = 1.5, clamped to 1, so the
    // squared distance is measured to (2, 0) and is 17. A zero-length segment uses t = 0 and
    // measures to a.
    float t = len2 > 0.0f ? Vector2::Dot(p - a, ab) / len2 : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return (a + ab * t - p).sqrMagnitude();
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Cross(d - c, a - c), d2 = Cross(d - c, b - c);
    const float d3 = Cross(b - a, c - a), d4 = Cross(b - a, d - a);
    // Strictly opposite signs on both lines mean a proper crossing. Touching ends and collinear
    // overlaps give a cross product near zero and fall through to the endpoint tests below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    constexpr float eps = 1e-12f;
    if (std::fabs(d1) <= eps && SqrDistanceToSegment(a, c, d) <= eps) return true;
    if (std::fabs(d2) <= eps && SqrDistanceToSegment(b, c, d) <= eps) return true;
    if (std::fabs(d3) <= eps && SqrDistanceToSegment(c, a, b) <= eps) return true;
    if (std::fabs(d4) <= eps && SqrDistanceToSegment(d, a, b) <= eps) return true;
    return false;
}

// Calls `each(a, b)` for every edge of every path; stops when it returns true.
template <typename F>
bool AnyEdge(const Collider2DWorldShape& s, F&& each) {
    std::uint32_t start = 0;
    for (std::uint32_t end : s.pathEnds) {
        const std::uint32_t n = end - start;
        // With pathEnds {4, 7}, the first path joins points 0 to 3 and the second 4 to 6; the
        // modulo closes each path back to its own start. Paths with fewer than two points have no
        // edge.
        for (std::uint32_t i = 0; n >= 2 && i < n; ++i) {
            const Vector2 a = s.points[start + i];
            const Vector2 b = s.points[start + (i + 1) % n];
            if (each(a, b)) return true;
        }
        start = end;
    }
    return false;
}

// A squared distance, so it corresponds to 1e-5 units.
constexpr float kEdgeTolerance2 = 1e-10f;

}  // namespace

bool Collider2DWorldShape::Contains(Vector2 p) const {
    if (p.x < min.x || p.y < min.y || p.x > max.x || p.y > max.y) return false;
    if (kind == Kind::Circle) return (p - center).sqrMagnitude() <= radius * radius;
    // Edges are tested first because the crossing count below can go either way for a point lying
    // on the outline.
    if (AnyEdge(*this, [&](Vector2 a, Vector2 b) { return SqrDistanceToSegment(p, a, b) <= kEdgeTolerance2; }))
        return true;
    bool inside = false;
    AnyEdge(*this, [&](Vector2 a, Vector2 b) {
        // One end counts as above only when strictly higher, so a vertex shared by two edges at
        // the point's height is not counted twice. For the square (0, 0) to (2, 2) and the point
        // (1, 1), only the right edge crosses to the right, at x = 2, and one toggle means inside.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
        // Returning false keeps AnyEdge going; the parity is right only after every edge has been
        // seen.
        return false;
    });
    return inside;
}

bool Collider2DWorldShape::OverlapsRect(Vector2 lo, Vector2 hi) const {
    if (max.x < lo.x || max.y < lo.y || min.x > hi.x || min.y > hi.y) return false;
    if (kind == Kind::Circle) {
        const Vector2 q(std::clamp(center.x, lo.x, hi.x), std::clamp(center.y, lo.y, hi.y));
        return (q - center).sqrMagnitude() <= radius * radius;
    }
    // Three cases are needed: a polygon vertex in the rectangle, a rectangle corner in the
    // polygon, and edges that cross with no vertex inside either, as in a plus sign.
    for (const Vector2& p : points)
        if (p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y) return true;
    const Vector2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    for (const Vector2& c : corners)
        if (Contains(c)) return true;
    return AnyEdge(*this, [&](Vector2 a, Vector2 b) {
        for (int i = 0; i < 4; ++i)
            if (SegmentsIntersect(a, b, corners[i], corners[(i + 1) % 4])) return true;
        return false;
    });
}

bool Collider2DWorldShape::OverlapsCircle(Vector2 c, float r) const {
    if (max.x < c.x - r || max.y < c.y - r || min.x > c.x + r || min.y > c.y + r) return false;
    if (kind == Kind::Circle) return (c - center).sqrMagnitude() <= (r + radius) * (r + radius);
    // A circle wholly inside the polygon may be far from every edge, so the centre is tested
    // before the edge distances.
    if (Contains(c)) return true;
    return AnyEdge(*this, [&](Vector2 a, Vector2 b) { return SqrDistanceToSegment(c, a, b) <= r * r; });
}

Collider2D::~Collider2D() {
    if (m_InWorld) PhysicsWorld2D::Instance().Remove(this);
}

void Collider2D::setEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    if (IsDestroyed() || gameObject() == nullptr) return;
    if (enabled && gameObject()->activeInHierarchy() && !m_InWorld)
        PhysicsWorld2D::Instance().Add(this);
    else if (!enabled && m_InWorld)
        PhysicsWorld2D::Instance().Remove(this);
}

void Collider2D::setOffset(Vector2 offset) {
    m_Offset = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    m_ShapeDirty = true;
    // Sent even while the collider is out of the world, and without saying which collider changed.
    PhysicsWorld2D::Instance().ShapeChanged();
}

void Collider2D::RefreshShape() const {
    const Transform* t = transform();
    if (t == nullptr) return;
    if (!m_ShapeDirty && t->version() == m_BuiltTransformVersion) return;
    const Matrix4x4& m = t->localToWorldMatrix();
    m_BuiltTransformVersion = t->version();
    m_ShapeDirty = false;
    // The subclass fills kind and geometry only; the box below is derived from them and must come
    // afterwards.
    BuildWorldShape(m, m_Shape);
    m_Shape.depth = m.GetPosition().z;
    if (m_Shape.kind == Collider2DWorldShape::Kind::Circle) {
        m_Shape.min = m_Shape.center - Vector2(m_Shape.radius, m_Shape.radius);
        m_Shape.max = m_Shape.center + Vector2(m_Shape.radius, m_Shape.radius);
    } else if (m_Shape.points.empty()) {
        // A shape without points gets a zero-size box at the object's position, which also avoids
        // reading points[0].
        m_Shape.min = m_Shape.max = Vector2(m.GetPosition().x, m.GetPosition().y);
    } else {
        m_Shape.min = m_Shape.max = m_Shape.points[0];
        for (const Vector2& p : m_Shape.points) {
            m_Shape.min = Vector2::Min(m_Shape.min, p);
            m_Shape.max = Vector2::Max(m_Shape.max, p);
        }
    }
    ++m_ShapeVersion;
}

const Collider2DWorldShape& Collider2D::WorldShape() const {
    RefreshShape();
    return m_Shape;
}

Bounds Collider2D::bounds() const {
    if (!m_Enabled || gameObject() == nullptr || !gameObject()->activeInHierarchy()) return Bounds();
    const auto& s = WorldShape();
    Bounds b;
    b.SetMinMax(Vector3(s.min.x, s.min.y, s.depth), Vector3(s.max.x, s.max.y, s.depth));
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const { return m_InWorld && WorldShape().Contains(point); }

void Collider2D::EngineAwake() { EngineActivated(); }

void Collider2D::EngineActivated() {
    if (m_Enabled && !m_InWorld && !IsDestroyed()) PhysicsWorld2D::Instance().Add(this);
}

void Collider2D::EngineDeactivated() {
    if (m_InWorld) PhysicsWorld2D::Instance().Remove(this);
}

void Collider2D::EngineDestroying() {
    if (m_InWorld) PhysicsWorld2D::Instance().Remove(this);
}

}  // namespace Engine
