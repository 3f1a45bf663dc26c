/*
 * Answers geometric questions about one collider's world shape by switching on its kind. Boxes,
 * spheres and capsules go to CollisionGeometry as a single convex shape, while a mesh is walked
 * triangle by triangle and the nearest or first result is kept. Sweeps and overlaps pick their
 * triangles through ForTriangles, whose callback decides whether the walk goes on; the ray and
 * closest-point tests loop over the whole index list themselves. Nothing is kept between calls,
 * and results leave through the return value and the caller's Hit.
 */
#include "engine/physics/ShapeQueries.h"

#include <limits>

namespace Engine::ShapeQueries {

using CollisionGeometry::Aabb;
using CollisionGeometry::ConvexShape;
using Kind = ColliderWorldShape::Kind;

namespace {

// Calls `each(index, triangle)` for each triangle of a mesh whose box meets `box`.
template <typename F>
void ForTriangles(const ColliderWorldShape& shape, const Aabb& box, F&& each) {
    // A mesh without an index list has no triangles to offer, so sweeps and overlaps against it
    // report nothing.
    if (shape.triangles == nullptr) return;
    const auto& tris = *shape.triangles;
    const auto& v = shape.vertices;
    // Three indices make one triangle, and an incomplete group at the end is ignored: with 7
    // indices the loop runs for i = 0 and 3 and stops at 6, because 6 + 2 is not below 7. The
    // indices must lie within shape.vertices.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector3& a = v[static_cast<std::size_t>(tris[i])];
        const Vector3& b = v[static_cast<std::size_t>(tris[i + 1])];
        const Vector3& c = v[static_cast<std::size_t>(tris[i + 2])];
        const Aabb tb{Vector3::Min(Vector3::Min(a, b), c), Vector3::Max(Vector3::Max(a, b), c)};
        if (!tb.Overlaps(box)) continue;
        // The callback gets the triangle's number, not its place in the index list (i = 6 gives
        // 2), and ends the walk by returning false.
        if (!each(static_cast<int>(i / 3), ConvexShape::Triangle(a, b, c))) return;
    }
}

}  // namespace

bool Ray(const ColliderWorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance, bool hitBackfaces,
         Hit& hit) {
    const ConvexShape& s = shape.convex;
    bool found = false;
    // Only the mesh branch puts a triangle number here; the reset keeps one from an earlier query
    // out of a reused Hit.
    hit.triangleIndex = -1;
    switch (shape.kind) {
        case Kind::Box:
            found = CollisionGeometry::RayBox(origin, direction, maxDistance, s, hit.distance, hit.normal);
            break;
        case Kind::Sphere:
            found = CollisionGeometry::RaySphere(origin, direction, maxDistance, s.p[0], s.radius, hit.distance,
                                                 hit.normal);
            break;
        case Kind::Capsule:
            found = CollisionGeometry::RayCapsule(origin, direction, maxDistance, s.p[0], s.p[1], s.radius,
                                                  hit.distance, hit.normal);
            break;
        case Kind::Mesh: {
            // `best` shrinks with each accepted hit and is passed on as the ray's length, so later
            // triangles compete only within the distance still open.
            float best = maxDistance;
            if (shape.triangles == nullptr) break;
            const auto& tris = *shape.triangles;
            const auto& v = shape.vertices;
            for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
                float t;
                Vector3 n;
                // `!found` lets the first hit count even when t equals maxDistance, which `t <
                // best` alone would turn down. After that only a strictly nearer hit replaces it,
                // so of two equal ones the lower triangle index stays.
                if (CollisionGeometry::RayTriangle(origin, direction, best, v[static_cast<std::size_t>(tris[i])],
                                                   v[static_cast<std::size_t>(tris[i + 1])],
                                                   v[static_cast<std::size_t>(tris[i + 2])], hitBackfaces, t, n) &&
                    (!found || t < best)) {
                    found = true;
                    best = t;
                    hit.distance = t;
                    hit.normal = n;
                    hit.triangleIndex = static_cast<int>(i / 3);
                }
            }
            break;
        }
    }
    // Worked out once for all kinds from the final distance, which is why the branches set only
    // distance and normal. On a miss the point is left as it was.
    if (found) hit.point = origin + direction * hit.distance;
    return found;
}

bool Sweep(const ColliderWorldShape& shape, const ConvexShape& moving, Vector3 direction, float maxDistance,
           const Aabb& sweptBounds, Hit& hit) {
    CollisionGeometry::SweepResult r;
    if (shape.kind != Kind::Mesh) {
        // A miss returns before `hit` is written, so the caller's earlier values survive it; the
        // mesh path below likewise writes only on a hit.
        if (!CollisionGeometry::Sweep(moving, direction, maxDistance, shape.convex, r)) return false;
        hit.distance = r.distance;
        hit.point = r.point;
        hit.normal = r.normal;
        hit.triangleIndex = -1;
        return true;
    }
    bool found = false;
    float best = maxDistance;
    // sweptBounds alone selects the triangles, so a box that does not enclose the whole movement
    // would lose hits.
    ForTriangles(shape, sweptBounds, [&](int index, const ConvexShape& tri) {
        if (CollisionGeometry::Sweep(moving, direction, best, tri, r) && (!found || r.distance < best)) {
            found = true;
            best = r.distance;
            hit.distance = r.distance;
            hit.point = r.point;
            hit.normal = r.normal;
            hit.triangleIndex = index;
        }
        // The walk goes on after a hit because triangles come in index order, not by distance, and
        // a later one may be struck sooner.
        return true;
    });
    return found;
}

bool Overlaps(const ColliderWorldShape& shape, const ConvexShape& query) {
    if (shape.kind != Kind::Mesh) return CollisionGeometry::ShapesOverlap(shape.convex, query);
    bool found = false;
    // Any one overlapping triangle settles the answer, so the walk stops there; `found` then still
    // holds that triangle's result.
    ForTriangles(shape, query.Bounds(), [&](int, const ConvexShape& tri) {
        found = CollisionGeometry::ShapesOverlap(tri, query);
        return !found;
    });
    return found;
}

bool Overlaps(const ColliderWorldShape& a, const ColliderWorldShape& b) {
    if (!a.bounds.Overlaps(b.bounds)) return false;
    // Sorts the pairs by which side is a mesh. If `a` is convex it becomes the query against `b`,
    // whatever `b` is; from the next line on `a` is a mesh. Only mesh against mesh reaches the
    // nested walk, where each triangle of `a` that meets b's box is in turn tested against b's
    // triangles.
    if (a.kind != Kind::Mesh) return Overlaps(b, a.convex);
    if (b.kind != Kind::Mesh) return Overlaps(a, b.convex);
    bool found = false;
    ForTriangles(a, b.bounds, [&](int, const ConvexShape& tri) {
        found = Overlaps(b, tri);
        return !found;
    });
    return found;
}

Vector3 ClosestPoint(const ColliderWorldShape& shape, Vector3 point) {
    const ConvexShape& s = shape.convex;
    switch (shape.kind) {
        case Kind::Box:
            return CollisionGeometry::ClosestPointOnBox(point, s);
        case Kind::Sphere:
        case Kind::Capsule: {
            const Vector3 core =
                shape.kind == Kind::Sphere ? s.p[0] : CollisionGeometry::ClosestPointOnSegment(point, s.p[0], s.p[1]);
            const Vector3 d = point - core;
            const float len = d.magnitude();
            // A point within the radius is its own closest point. This also keeps the division
            // below from a zero length, since len is then greater than the radius. With radius 2
            // and a point 5 from the core, d is scaled by 0.4 and the result lies 2 from the core.
            if (len <= s.radius) return point;
            return core + d * (s.radius / len);
        }
        case Kind::Mesh: {
            float best = std::numeric_limits<float>::infinity();
            // Stays the answer when the index list is empty, the same as for a mesh with no list.
            Vector3 result = point;
            if (shape.triangles == nullptr) return point;
            const auto& tris = *shape.triangles;
            const auto& v = shape.vertices;
            for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
                const Vector3 q = CollisionGeometry::ClosestPointOnTriangle(point, v[static_cast<std::size_t>(tris[i])],
                                                                            v[static_cast<std::size_t>(tris[i + 1])],
                                                                            v[static_cast<std::size_t>(tris[i + 2])]);
                // Squared distances sort in the same order as distances, so no square root is
                // needed. A mesh is treated as a surface: a point enclosed by it still gets a
                // point on a triangle, unlike one inside a sphere.
                const float d = (q - point).sqrMagnitude();
                if (d < best) {
                    best = d;
                    result = q;
                }
            }
            return result;
        }
    }
    return point;
}

}  // namespace Engine::ShapeQueries
