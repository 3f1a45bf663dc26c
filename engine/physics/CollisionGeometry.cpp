/*
 * Computes distances, overlaps, sweeps and ray hits for simple convex shapes. A shape is a core
 * (point, segment, triangle or box) plus a radius; the distance search works on the cores, and
 * callers account for the radii afterwards. CoreDistance drives the search by asking both shapes
 * for support points and reducing a simplex towards the origin. ShapesOverlap makes one such
 * query, while Sweep repeats it as the shape advances. Ray tests use direct formulas and write
 * their outputs only on a hit.
 */
#include "engine/physics/CollisionGeometry.h"

#include <cmath>
#include <limits>

namespace Engine::CollisionGeometry {

namespace {

// Compared with a squared length, this means about 1e-6 units.
constexpr float kTiny = 1e-12f;
// Sweeps stop advancing once the gap is this small.
constexpr float kSweepTolerance = 1e-4f;
constexpr int kMaxGjkIterations = 64;
constexpr int kMaxSweepIterations = 64;

float Dot(Vector3 a, Vector3 b) { return Vector3::Dot(a, b); }

}  // namespace

bool SegmentHitsAabb(Vector3 origin, Vector3 direction, float maxT, const Aabb& box) {
    // Narrows the interval of t that lies between all three pairs of planes. With origin x = -3,
    // direction x = 2 and a box from -1 to 1, the x pair leaves t from 1 to 2. The limits are in
    // multiples of direction, which need not have unit length.
    float tMin = 0.0f;
    float tMax = maxT;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        const float lo = box.min[axis];
        const float hi = box.max[axis];
        // A ray parallel to this pair of planes never crosses them, so it either stays between
        // them throughout or misses.
        if (std::fabs(d) < 1e-20f) {
            if (o < lo || o > hi) return false;
            continue;
        }
        const float inv = 1.0f / d;
        float t1 = (lo - o) * inv;
        float t2 = (hi - o) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) tMin = t1;
        if (t2 < tMax) tMax = t2;
        if (tMin > tMax) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Shapes

ConvexShape ConvexShape::Point(Vector3 c, float r) {
    ConvexShape s;
    s.kind = Kind::Point;
    s.p[0] = c;
    s.radius = r;
    return s;
}

ConvexShape ConvexShape::Segment(Vector3 a, Vector3 b, float r) {
    ConvexShape s;
    s.kind = Kind::Segment;
    s.p[0] = a;
    s.p[1] = b;
    s.radius = r;
    return s;
}

ConvexShape ConvexShape::Triangle(Vector3 a, Vector3 b, Vector3 c) {
    ConvexShape s;
    s.kind = Kind::Triangle;
    s.p[0] = a;
    s.p[1] = b;
    s.p[2] = c;
    return s;
}

ConvexShape ConvexShape::Box(Vector3 center, const Vector3 axes[3], Vector3 halfExtents) {
    ConvexShape s;
    s.kind = Kind::Box;
    s.p[0] = center;
    for (int i = 0; i < 3; ++i) s.axis[i] = axes[i];
    s.half = halfExtents;
    return s;
}

// Returns the core's farthest point along d, which need not be normalized. The radius is left out
// on purpose: CoreDistance measures between cores, and its callers subtract the radii.
Vector3 ConvexShape::Support(Vector3 d) const {
    switch (kind) {
        case Kind::Point:
            return p[0];
        case Kind::Segment:
            return Dot(p[0], d) >= Dot(p[1], d) ? p[0] : p[1];
        case Kind::Triangle: {
            const float a = Dot(p[0], d), b = Dot(p[1], d), c = Dot(p[2], d);
            if (a >= b && a >= c) return p[0];
            return b >= c ? p[1] : p[2];
        }
        case Kind::Box: {
            Vector3 r = p[0];
            // Each box axis is decided independently, which selects the extreme corner without
            // visiting all eight.
            for (int i = 0; i < 3; ++i) r += axis[i] * (Dot(axis[i], d) >= 0.0f ? half[i] : -half[i]);
            return r;
        }
    }
    return p[0];
}

Vector3 ConvexShape::Center() const {
    switch (kind) {
        case Kind::Point:
            return p[0];
        case Kind::Segment:
            return (p[0] + p[1]) * 0.5f;
        case Kind::Triangle:
            return (p[0] + p[1] + p[2]) / 3.0f;
        case Kind::Box:
            return p[0];
    }
    return p[0];
}

void ConvexShape::Translate(Vector3 t) {
    // A box moves by its centre alone, since its axes and half extents do not depend on position.
    const int count = kind == Kind::Segment ? 2 : (kind == Kind::Triangle ? 3 : 1);
    for (int i = 0; i < count; ++i) p[i] += t;
}

Aabb ConvexShape::Bounds() const {
    const Vector3 r(radius, radius, radius);
    switch (kind) {
        case Kind::Point:
            return {p[0] - r, p[0] + r};
        case Kind::Segment:
            return {Vector3::Min(p[0], p[1]) - r, Vector3::Max(p[0], p[1]) + r};
        case Kind::Triangle:
            return {Vector3::Min(Vector3::Min(p[0], p[1]), p[2]) - r, Vector3::Max(Vector3::Max(p[0], p[1]), p[2]) + r};
        case Kind::Box: {
            Vector3 e;
            for (int j = 0; j < 3; ++j)
                e[j] = std::fabs(axis[0][j]) * half.x + std::fabs(axis[1][j]) * half.y + std::fabs(axis[2][j]) * half.z;
            return {p[0] - e - r, p[0] + e + r};
        }
    }
    return {p[0], p[0]};
}

// ---------------------------------------------------------------------------
// GJK distance between cores

namespace {

struct SimplexVertex {
    Vector3 w;  // a - b
    Vector3 a;
    Vector3 b;
};

// The first count vertices are in use. Their weights blend w into the point nearest the origin,
// and the same weights blend a and b into the matching points on the two shapes.
struct Simplex {
    SimplexVertex v[4];
    float weight[4] = {1.0f, 0.0f, 0.0f, 0.0f};
    int count = 0;
};

// Closest point of the segment (v0, v1) to the origin, as weights.
void SolveSegment(const Vector3& a, const Vector3& b, int& keep, float& wa, float& wb) {
    const Vector3 ab = b - a;
    const float len2 = Dot(ab, ab);
    if (len2 < kTiny) {
        keep = 1;  // only b (the newer one)
        wa = 0.0f;
        wb = 1.0f;
        return;
    }
    // For a (-1, 1, 0) and b (3, 1, 0), t is 4 / 16 = 0.25, so the weights 0.75 and 0.25 give the
    // nearest point (0, 1, 0).
    const float t = -Dot(a, ab) / len2;
    if (t <= 0.0f) {
        keep = 0;
        wa = 1.0f;
        wb = 0.0f;
    } else if (t >= 1.0f) {
        keep = 1;
        wa = 0.0f;
        wb = 1.0f;
    } else {
        keep = 2;
        wa = 1.0f - t;
        wb = t;
    }
}

// Closest point of the triangle to the origin: the weights of a, b, c (zero
// for vertices outside the supporting feature).
void SolveTriangle(Vector3 a, Vector3 b, Vector3 c, float w[3]) {
    // Checks the regions in turn: each corner, then each edge, then the face. The dot products d1
    // to d6 are the origin's offsets from a, b and c projected on the two edges from a, and every
    // later test reuses them.
    const Vector3 ab = b - a, ac = c - a;
    const Vector3 ap = -a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) {
        w[0] = 1, w[1] = 0, w[2] = 0;
        return;
    }
    const Vector3 bp = -b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) {
        w[0] = 0, w[1] = 1, w[2] = 0;
        return;
    }
    // Proportional to the weight of c. When it is not positive, the origin projects onto or beyond
    // edge ab, and d1 and d3 confirm that it falls between the two ends.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        const float v = d1 / (d1 - d3);
        w[0] = 1 - v, w[1] = v, w[2] = 0;
        return;
    }
    const Vector3 cp = -c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) {
        w[0] = 0, w[1] = 0, w[2] = 1;
        return;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        const float t = d2 / (d2 - d6);
        w[0] = 1 - t, w[1] = 0, w[2] = t;
        return;
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        const float t = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        w[0] = 0, w[1] = 1 - t, w[2] = t;
        return;
    }
    const float sum = va + vb + vc;
    // Without area the division below would be meaningless.
    if (std::fabs(sum) < kTiny) {
        // Degenerate (flat) triangle: the best of its edges.
        float best = std::numeric_limits<float>::infinity();
        const Vector3 pts[3] = {a, b, c};
        for (int e = 0; e < 3; ++e) {
            const int i = e, j = (e + 1) % 3;
            int keep;
            float wi, wj;
            SolveSegment(pts[i], pts[j], keep, wi, wj);
            const Vector3 q = pts[i] * wi + pts[j] * wj;
            const float d = Dot(q, q);
            if (d < best) {
                best = d;
                w[0] = w[1] = w[2] = 0;
                w[i] = wi;
                w[j] = wj;
            }
        }
        return;
    }
    // For a (-1, -1, 2), b (3, -1, 2) and c (-1, 3, 2), va, vb and vc are 128, 64 and 64. The
    // weights are then 0.5, 0.25 and 0.25, and the nearest point is (0, 0, 2).
    const float denom = 1.0f / sum;
    const float v = vb * denom, t = vc * denom;
    w[0] = 1 - v - t, w[1] = v, w[2] = t;
}

// Keeps the vertices with a positive weight, in order.
void Compact(Simplex& s, const float* w, int n) {
    // Collected in temporaries first, then copied back. The order is kept so that the newest
    // vertex remains last, and at least one vertex survives.
    SimplexVertex kept[4];
    float weights[4];
    int k = 0;
    for (int i = 0; i < n; ++i) {
        if (w[i] > 0.0f) {
            kept[k] = s.v[i];
            weights[k] = w[i];
            ++k;
        }
    }
    if (k == 0) {  // numerical corner: keep the newest
        kept[0] = s.v[n - 1];
        weights[0] = 1.0f;
        k = 1;
    }
    for (int i = 0; i < k; ++i) {
        s.v[i] = kept[i];
        s.weight[i] = weights[i];
    }
    s.count = k;
}

Vector3 SimplexPoint(const Simplex& s) {
    Vector3 r;
    for (int i = 0; i < s.count; ++i) r += s.v[i].w * s.weight[i];
    return r;
}

// Reduces the simplex to the feature nearest the origin; returns false when
// the origin lies inside the tetrahedron.
bool SolveSimplex(Simplex& s) {
    switch (s.count) {
        case 1:
            s.weight[0] = 1.0f;
            return true;
        case 2: {
            int keep;
            float wa, wb;
            SolveSegment(s.v[0].w, s.v[1].w, keep, wa, wb);
            const float w[2] = {wa, wb};
            Compact(s, w, 2);
            return true;
        }
        case 3: {
            float w[3];
            SolveTriangle(s.v[0].w, s.v[1].w, s.v[2].w, w);
            Compact(s, w, 3);
            return true;
        }
        case 4: {
            const Vector3 p[4] = {s.v[0].w, s.v[1].w, s.v[2].w, s.v[3].w};
            // In each row the first three indices form a face and the fourth is the opposite
            // vertex, which tells the inner side from the outer.
            static constexpr int kFaces[4][4] = {{0, 1, 2, 3}, {0, 3, 1, 2}, {0, 2, 3, 1}, {1, 3, 2, 0}};
            float best = std::numeric_limits<float>::infinity();
            float bestW[4] = {0, 0, 0, 0};
            bool anyOutside = false;
            for (const auto& f : kFaces) {
                const Vector3 a = p[f[0]], b = p[f[1]], c = p[f[2]], d = p[f[3]];
                const Vector3 n = Vector3::Cross(b - a, c - a);
                // The origin on the same side of this face as the fourth vertex: not this face.
                if (Dot(n, -a) * Dot(n, d - a) > 0.0f) continue;
                // Reached when the origin is beyond this face or exactly on its plane. Several
                // faces can qualify, so the nearest of their closest points is kept.
                anyOutside = true;
                float w3[3];
                SolveTriangle(a, b, c, w3);
                const Vector3 q = a * w3[0] + b * w3[1] + c * w3[2];
                const float dist = Dot(q, q);
                if (dist < best) {
                    best = dist;
                    for (float& x : bestW) x = 0;
                    bestW[f[0]] = w3[0];
                    bestW[f[1]] = w3[1];
                    bestW[f[2]] = w3[2];
                }
            }
            // No face separates the origin from the tetrahedron, so it is enclosed and the cores
            // overlap. The simplex is left unreduced in this case.
            if (!anyOutside) return false;
            Compact(s, bestW, 4);
            return true;
        }
        default:
            return true;
    }
}

}  // namespace

// GJK search: the cores' distance equals the distance from the origin to the set of differences a
// - b. Each round adds the difference point farthest towards the origin, then reduces the simplex
// to its nearest feature. It stops on overlap, on convergence, or when a round brings no gain.
DistanceResult CoreDistance(const ConvexShape& a, const ConvexShape& b) {
    DistanceResult result;
    Simplex s;
    Vector3 d = a.Center() - b.Center();
    // Coinciding centres give no direction to search in, so any non-zero one serves as a start.
    if (d.sqrMagnitude() < kTiny) d = Vector3::right;
    {
        // The signs are opposite because the extreme of a - b along -d is a's extreme along -d
        // minus b's extreme along d.
        const Vector3 pa = a.Support(-d), pb = b.Support(d);
        s.v[0] = {pa - pb, pa, pb};
        s.weight[0] = 1.0f;
        s.count = 1;
    }
    Vector3 v = s.v[0].w;
    float best = v.sqrMagnitude();
    for (int iter = 0; iter < kMaxGjkIterations; ++iter) {
        // The nearest difference is practically zero, so the cores touch; this also keeps a
        // near-zero v from being used as a search direction.
        if (best < kTiny) {
            result.overlap = true;
            break;
        }
        const Vector3 pa = a.Support(-v), pb = b.Support(v);
        const Vector3 w = pa - pb;
        // Converged: the new support point gets no closer along v.
        if (best - Dot(v, w) <= 1e-6f * best + kTiny) break;
        // Adding a vertex twice would flatten the simplex and could make the loop repeat itself.
        bool duplicate = false;
        for (int i = 0; i < s.count; ++i)
            if ((s.v[i].w - w).sqrMagnitude() < kTiny) duplicate = true;
        if (duplicate) break;
        // Solved on a copy, so that a step which fails to get closer can be dropped and the last
        // good simplex kept.
        Simplex next = s;
        next.v[next.count++] = {w, pa, pb};
        if (!SolveSimplex(next)) {
            s = next;
            result.overlap = true;
            break;
        }
        const Vector3 nv = SimplexPoint(next);
        const float nd = nv.sqrMagnitude();
        if (nd >= best) break;  // no progress: keep the previous simplex
        s = next;
        v = nv;
        best = nd;
    }
    Vector3 pa, pb;
    // The weights found for the differences apply to the original points too, which yields one
    // point on each core.
    for (int i = 0; i < s.count; ++i) {
        pa += s.v[i].a * s.weight[i];
        pb += s.v[i].b * s.weight[i];
    }
    result.pointA = pa;
    result.pointB = pb;
    result.distance = result.overlap ? 0.0f : std::sqrt(best);
    return result;
}

bool ShapesOverlap(const ConvexShape& a, const ConvexShape& b) {
    // The inequality is inclusive: spheres of radius 1 and 2 with centres 3 apart count as
    // overlapping.
    const DistanceResult d = CoreDistance(a, b);
    return d.overlap || d.distance <= a.radius + b.radius;
}

// Conservative advancement: measure the gap, move as far as surely cannot pass through the target,
// and measure again until the gap is within the tolerance. The distance is in multiples of
// direction, so it is a world distance for a unit direction. The outputs are written only when the
// result is true.
bool Sweep(const ConvexShape& moving, Vector3 direction, float maxDistance, const ConvexShape& target,
           SweepResult& out) {
    const float radii = moving.radius + target.radius;
    ConvexShape current = moving;
    float travelled = 0.0f;
    for (int iter = 0; iter < kMaxSweepIterations; ++iter) {
        const DistanceResult d = CoreDistance(current, target);
        // Overlapping cores have no usable distance; any negative number will do to mark them as
        // in contact.
        const float gap = d.overlap ? -1.0f : d.distance - radii;
        if (gap <= kSweepTolerance) {
            if (iter == 0 && gap <= 0.0f) {
                // Already overlapping where the sweep starts.
                Vector3 n = -direction;
                if (n.sqrMagnitude() < kTiny) {
                    n = moving.Center() - target.Center();
                    n = n.sqrMagnitude() < kTiny ? Vector3::up : n.normalized();
                }
                out.distance = 0.0f;
                out.normal = n;
                out.point = d.pointB;
                // Moves the contact from the target's core to its rounded surface, possible only
                // while the cores are still apart.
                if (!d.overlap && d.distance > 1e-7f) out.point += (d.pointA - d.pointB) * (target.radius / d.distance);
                return true;
            }
            Vector3 n = d.distance > 1e-7f ? (d.pointA - d.pointB) / d.distance : -direction;
            out.distance = travelled;
            out.normal = n;
            out.point = d.pointB + n * target.radius;
            return true;
        }
        // Division is possible here because the distance exceeds the radii by more than the
        // tolerance.
        const Vector3 towards = (d.pointB - d.pointA) / d.distance;
        const float closing = Dot(direction, towards);
        if (closing <= 1e-6f) return false;  // moving apart or parallel: they never meet
        // Only the part of the motion along the line between the nearest points closes the gap.
        // With a gap of 2 and closing 0.5 the shape may advance 4 without passing the target.
        const float step = gap / closing;
        travelled += step;
        if (!(travelled <= maxDistance)) return false;
        // Placed from the starting pose each time, so rounding does not pile up over the rounds.
        current = moving;
        current.Translate(direction * travelled);
    }
    return false;
}

// ---------------------------------------------------------------------------
// Rays

bool RayBox(Vector3 origin, Vector3 direction, float maxT, const ConvexShape& box, float& t, Vector3& normal) {
    // Works in the box's own frame by projecting on its axes, which must be perpendicular unit
    // vectors for the half extents to be the limits.
    const Vector3 rel = origin - box.p[0];
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = Dot(rel, box.axis[i]);
        const float d = Dot(direction, box.axis[i]);
        const float h = box.half[i];
        if (o < -h || o > h) inside = false;
        if (std::fabs(d) < 1e-20f) {
            if (o < -h || o > h) return false;
            continue;
        }
        float t1 = (-h - o) / d;
        float t2 = (h - o) / d;
        float sign = -1.0f;  // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        // The last plane entered is the face that is hit. From x = -5 along +X towards a box of
        // half extent 1 at the origin, tMin becomes 4 and the normal -X.
        if (t1 > tMin) {
            tMin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        if (t2 < tMax) tMax = t2;
        if (tMin > tMax) return false;
    }
    // A ray starting inside or on the surface reports no hit, as do the sphere and capsule tests.
    if (inside || enterAxis < 0) return false;
    if (tMin < 0.0f || tMin > maxT) return false;
    t = tMin;
    normal = box.axis[enterAxis] * enterSign;
    return true;
}

bool RaySphere(Vector3 origin, Vector3 direction, float maxT, Vector3 center, float radius, float& t, Vector3& normal) {
    const Vector3 m = origin - center;
    // Solves the quadratic for a unit direction and takes the nearer root. From (0, 0, -5) along
    // +Z at a unit sphere at the origin, c is 24, b is -5 and disc is 1, so the hit is at 5 - 1 =
    // 4.
    const float c = Dot(m, m) - radius * radius;
    if (c <= 0.0f) return false;  // starts inside
    const float b = Dot(m, direction);
    if (b > 0.0f) return false;  // pointing away
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float hit = -b - std::sqrt(disc);
    if (hit < 0.0f || hit > maxT) return false;
    t = hit;
    const Vector3 n = origin + direction * hit - center;
    normal = n.sqrMagnitude() > kTiny ? n.normalized() : -direction;
    return true;
}

bool RayCapsule(Vector3 origin, Vector3 direction, float maxT, Vector3 p0, Vector3 p1, float radius, float& t,
                Vector3& normal) {
    // The whole capsule is checked up front, because a start inside the cylinder part can still be
    // outside both end spheres.
    if ((origin - ClosestPointOnSegment(origin, p0, p1)).sqrMagnitude() <= radius * radius) return false;
    bool hit = false;
    float best = maxT;
    Vector3 bestNormal;
    const Vector3 axis = p1 - p0;
    const float dd = Dot(axis, axis);
    if (dd > kTiny) {
        const Vector3 m = origin - p0;
        const float nd = Dot(direction, axis), md = Dot(m, axis), mn = Dot(m, direction);
        const float a = dd - nd * nd;
        // A ray almost parallel to the axis cannot enter through the side, and a would be too
        // small to divide by; the end spheres handle it.
        if (a > 1e-9f * dd) {
            const float k = Dot(m, m) - radius * radius;
            const float c = dd * k - md * md;
            // The quadratic is multiplied through by dd, so the axis need not be normalized. For
            // an axis (0, 0, 0) to (0, 2, 0), radius 1 and a ray from (-3, 1, 0) along +X, a is 4,
            // b is -12 and c is 32, giving tc = (12 - 4) / 4 = 2.
            const float b = dd * mn - nd * md;
            const float disc = b * b - a * c;
            if (disc >= 0.0f) {
                const float tc = (-b - std::sqrt(disc)) / a;
                const float s = md + tc * nd;
                // s is the hit's position along the axis scaled by dd, so 0 to dd spans the
                // cylinder; hits beyond it belong to the end spheres.
                if (tc >= 0.0f && tc <= best && s >= 0.0f && s <= dd) {
                    hit = true;
                    best = tc;
                    const Vector3 q = origin + direction * tc;
                    const Vector3 onAxis = p0 + axis * (s / dd);
                    bestNormal = (q - onAxis).normalized();
                }
            }
        }
    }
    for (const Vector3& c : {p0, p1}) {
        float ts;
        Vector3 ns;
        // Passing best as the limit means that a sphere can only replace the side hit with a
        // nearer one.
        if (RaySphere(origin, direction, best, c, radius, ts, ns) && (!hit || ts < best)) {
            hit = true;
            best = ts;
            bestNormal = ns;
        }
    }
    if (!hit) return false;
    t = best;
    normal = bestNormal;
    return true;
}

bool RayTriangle(Vector3 origin, Vector3 direction, float maxT, Vector3 a, Vector3 b, Vector3 c, bool twoSided,
                 float& t, Vector3& normal) {
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 n = Vector3::Cross(e1, e2);
    const float facing = Dot(direction, n);
    // The front is the side that the cross product of e1 and e2 points to. One-sided tests drop
    // rays that come from behind or run along the plane.
    if (!twoSided && facing >= 0.0f) return false;
    const Vector3 pv = Vector3::Cross(direction, e2);
    const float det = Dot(e1, pv);
    if (std::fabs(det) < 1e-20f) return false;
    const float inv = 1.0f / det;
    const Vector3 tv = origin - a;
    const float u = Dot(tv, pv) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 qv = Vector3::Cross(tv, e1);
    const float v = Dot(direction, qv) * inv;
    // u and v are the weights of b and c; with the remainder for a, all three must be non-negative
    // for the hit to lie in the triangle.
    if (v < 0.0f || u + v > 1.0f) return false;
    const float hit = Dot(e2, qv) * inv;
    if (hit < 0.0f || hit > maxT) return false;
    t = hit;
    const Vector3 un = n.normalized();
    // Turned to face the ray's origin, so a two-sided hit from behind still gets a normal against
    // the ray.
    normal = facing < 0.0f ? un : -un;
    return true;
}

// ---------------------------------------------------------------------------
// Closest points

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = Dot(ab, ab);
    // The ends practically coincide, so either one is the answer and the division is avoided.
    if (len2 < kTiny) return a;
    float t = Dot(p - a, ab) / len2;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + ab * t;
}

Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    float w[3];
    // Shifting the corners by -p turns this into the nearest-to-origin problem. The weights are
    // unaffected by the shift, so they apply to the original corners.
    SolveTriangle(a - p, b - p, c - p, w);
    return a * w[0] + b * w[1] + c * w[2];
}

Vector3 ClosestPointOnBox(Vector3 p, const ConvexShape& box) {
    const Vector3 rel = p - box.p[0];
    Vector3 r = box.p[0];
    for (int i = 0; i < 3; ++i) {
        float d = Dot(rel, box.axis[i]);
        const float h = box.half[i];
        // Clamping each axis separately leaves a point inside the box where it is and brings an
        // outside one to the nearest face, edge or corner.
        d = d < -h ? -h : (d > h ? h : d);
        r += box.axis[i] * d;
    }
    return r;
}

}  // namespace Engine::CollisionGeometry
