// The narrow phase of the physics queries: axis-aligned boxes for the broad
// phase, convex shapes described as a core (point, segment, triangle or
// oriented box) grown by a radius, their distance (GJK), linear sweeps
// (conservative advancement on that distance), exact ray tests and closest
// points. Engine internals: callers use Physics and the colliders.
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace Engine::CollisionGeometry {

/// An axis-aligned box by its corners.
struct Aabb {
    Vector3 min;
    Vector3 max;

    static Aabb FromCenterExtents(Vector3 center, Vector3 extents) { return {center - extents, center + extents}; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Extents() const { return (max - min) * 0.5f; }
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    bool Contains(const Aabb& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && max.x >= o.max.x && max.y >= o.max.y &&
               max.z >= o.max.z;
    }
    Aabb Grown(Vector3 by) const { return {min - by, max + by}; }
    /// Half the surface area: the cost measure of the tree.
    float HalfArea() const {
        const Vector3 d = max - min;
        return d.x * d.y + d.y * d.z + d.z * d.x;
    }
    static Aabb Union(const Aabb& a, const Aabb& b) { return {Vector3::Min(a.min, b.min), Vector3::Max(a.max, b.max)}; }
};

/// True when the segment origin + t * direction, t in [0, maxT], meets the
/// box (maxT may be infinite). `direction` need not be unit length.
bool SegmentHitsAabb(Vector3 origin, Vector3 direction, float maxT, const Aabb& box);

/// A convex shape: every point within `radius` of its core.
struct ConvexShape {
    enum class Kind : std::uint8_t { Point, Segment, Triangle, Box };

    Kind kind = Kind::Point;
    Vector3 p[3];     // point: p[0]; segment: p[0], p[1]; triangle: p[0..2]; box: p[0] is the centre
    Vector3 axis[3];  // box: unit axes
    Vector3 half;     // box: half extents along the axes
    float radius = 0.0f;

    static ConvexShape Point(Vector3 c, float r);
    static ConvexShape Segment(Vector3 a, Vector3 b, float r);
    static ConvexShape Triangle(Vector3 a, Vector3 b, Vector3 c);
    static ConvexShape Box(Vector3 center, const Vector3 axes[3], Vector3 halfExtents);

    /// The point of the core farthest along `d`.
    Vector3 Support(Vector3 d) const;
    Vector3 Center() const;
    void Translate(Vector3 t);
    /// The world box around the whole shape.
    Aabb Bounds() const;
};

/// Distance between the cores of two shapes (radii are not subtracted).
struct DistanceResult {
    float distance = 0.0f;  // 0 when the cores overlap
    Vector3 pointA;         // closest point of a's core
    Vector3 pointB;         // closest point of b's core
    bool overlap = false;
};
DistanceResult CoreDistance(const ConvexShape& a, const ConvexShape& b);

/// True when the two whole shapes touch or overlap.
bool ShapesOverlap(const ConvexShape& a, const ConvexShape& b);

/// Where a moving shape first touches a target.
struct SweepResult {
    float distance = 0.0f;  // along the sweep; 0 for a shape that overlaps at the start
    Vector3 point;          // contact point on the target's surface
    Vector3 normal;         // the target's surface normal there, facing the moving shape
};
/// Sweeps `moving` along the unit (or zero) `direction` for up to
/// `maxDistance`. A shape that overlaps the target at the start hits at
/// distance 0 with the normal against the sweep.
bool Sweep(const ConvexShape& moving, Vector3 direction, float maxDistance, const ConvexShape& target,
           SweepResult& out);

/// Exact ray tests against the surface; `direction` is unit length. A ray
/// that starts inside a solid shape does not hit it. `t` is the distance.
bool RayBox(Vector3 origin, Vector3 direction, float maxT, const ConvexShape& box, float& t, Vector3& normal);
bool RaySphere(Vector3 origin, Vector3 direction, float maxT, Vector3 center, float radius, float& t, Vector3& normal);
bool RayCapsule(Vector3 origin, Vector3 direction, float maxT, Vector3 p0, Vector3 p1, float radius, float& t,
                Vector3& normal);
/// The front face is the one from which a, b, c run clockwise (the normal
/// Cross(b - a, c - a)); a one-sided test ignores rays that reach the back.
bool RayTriangle(Vector3 origin, Vector3 direction, float maxT, Vector3 a, Vector3 b, Vector3 c, bool twoSided,
                 float& t, Vector3& normal);

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b);
Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);
/// The point of the solid box nearest to p (p itself when inside).
Vector3 ClosestPointOnBox(Vector3 p, const ConvexShape& box);

}  // namespace Engine::CollisionGeometry
