// The base of the 2D colliders: a flat shape in the XY plane of its object
// (offset, then the object's transform, with z dropped), seen by the 2D
// queries (point, area and circle overlaps). A collider takes part while it
// is enabled and its object is active in the hierarchy; its layer is its
// object's layer and its depth is the object's world z.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// A 2D collider's shape placed in the world plane.
struct Collider2DWorldShape {
    enum class Kind : std::uint8_t { Circle, Polygon };

    Kind kind = Kind::Polygon;
    Vector2 center;                       // circle
    float radius = 0.0f;                  // circle
    std::vector<Vector2> points;          // polygon: every path's points, one path after another
    std::vector<std::uint32_t> pathEnds;  // polygon: the end of each path in `points`
    Vector2 min;                          // the world box around the shape
    Vector2 max;
    float depth = 0.0f;  // the object's world z

    /// Point inside (edges included); polygons use the even-odd rule, so inner paths are holes.
    bool Contains(Vector2 p) const;
    /// True when the shape meets the axis-aligned rectangle [lo, hi].
    bool OverlapsRect(Vector2 lo, Vector2 hi) const;
    /// True when the shape meets the circle.
    bool OverlapsCircle(Vector2 c, float r) const;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    bool isTrigger() const { return m_IsTrigger; }
    void setIsTrigger(bool isTrigger) { m_IsTrigger = isTrigger; }
    /// Moves the shape in the object's local plane.
    Vector2 offset() const { return m_Offset; }
    void setOffset(Vector2 offset);

    /// The world box around the shape (z is the object's, with no depth);
    /// empty while disabled or inactive.
    Bounds bounds() const;
    /// True when the world point lies in the shape (false while it takes no part).
    bool OverlapPoint(Vector2 point) const;

    bool IsInWorld() const { return m_InWorld; }
    const Collider2DWorldShape& WorldShape() const;

protected:
    Collider2D() = default;
    /// Fills `out` with the shape placed by the matrix (the offset is the subclass's to apply).
    virtual void BuildWorldShape(const Matrix4x4& localToWorld, Collider2DWorldShape& out) const = 0;
    void ShapeChanged();

    void EngineAwake() override;
    void EngineActivated() override;
    void EngineDeactivated() override;
    void EngineDestroying() override;

private:
    friend class PhysicsWorld2D;
    void RefreshShape() const;

    bool m_Enabled = true;
    bool m_IsTrigger = false;
    bool m_InWorld = false;
    Vector2 m_Offset = Vector2::zero;

    int m_Proxy = -1;
    std::uint64_t m_TreeVersion = 0;
    mutable bool m_ShapeDirty = true;
    mutable std::uint64_t m_ShapeVersion = 1;
    mutable std::uint64_t m_BuiltTransformVersion = 0;  // the transform's version at the last build
    mutable Collider2DWorldShape m_Shape;
};

}  // namespace Engine
