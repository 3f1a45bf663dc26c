/*
 * Answers point, rectangle and circle overlap queries against the colliders that the 2D world
 * keeps in its tree. Each query runs in two stages: a collecting function checks the input and
 * fills one shared scratch vector, then the public method returns its first entry, a copy of it,
 * or as much as fits the caller's buffer. Since that vector is static, a query overwrites what the
 * one before it found, so two queries must not overlap in time.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

namespace {

PhysicsWorld2D& World2D() { return PhysicsWorld2D::Instance(); }

// Clearing the static vector keeps its capacity, which is how later queries reuse the storage
// grown by earlier ones.
std::vector<Collider2D*>& FoundColliders2D() {
    static std::vector<Collider2D*> s_Found;
    return s_Found;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Fills the scratch with the accepted colliders whose shape passes `test`,
// lowest depth first.
template <typename Test>
void Collect(Vector2 lo, Vector2 hi, int layerMask, float minDepth, float maxDepth, Test&& test) {
    auto& found = FoundColliders2D();
    // Cleared before the range check, so that a refused range reads as an empty result and not as
    // the last query's hits.
    found.clear();
    // A NaN bound would make both depth comparisons below false and let every depth through.
    // Infinite bounds are fine and are the defaults.
    if (std::isnan(minDepth) || std::isnan(maxDepth)) {
        Debug::LogError("Physics2D: the depth range is not a number; nothing is found.");
        return;
    }
    World2D().Sync();
    const bool seeTriggers = World2D().queriesHitTriggers;
    // The box is flat at z = 0, so depth plays no part in the tree query and is tested for each
    // shape instead.
    const CollisionGeometry::Aabb box{Vector3(lo.x, lo.y, 0.0f), Vector3(hi.x, hi.y, 0.0f)};
    World2D().Tree().Query(box, [&](void* user) {
        auto* c = static_cast<Collider2D*>(user);
        if (c->isTrigger() && !seeTriggers) return;
        // With the default mask ~(1 << 2), layer 2 yields bit 0 and is skipped, while layer 3
        // yields 1 and passes.
        if (((static_cast<unsigned>(layerMask) >> c->gameObject()->layer()) & 1u) == 0) return;
        const auto& shape = c->WorldShape();
        // Both ends are inclusive: a range of 1 to 1 accepts a depth of exactly 1, and a minimum
        // above the maximum accepts nothing.
        if (shape.depth < minDepth || shape.depth > maxDepth) return;
        // The tree matches boxes, so a shape near the corner of a circle's box can get this far;
        // the exact test decides.
        if (test(shape)) found.push_back(c);
    });
    // Equal depths need the id as tie-breaker, since std::sort does not keep the order of equal
    // elements.
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        const float da = a->WorldShape().depth, db = b->WorldShape().depth;
        if (da != db) return da < db;
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

bool CollectPoint(Vector2 p, int layerMask, float minDepth, float maxDepth) {
    // Also cleared here because a bad point returns before Collect, and the callers read the
    // scratch without looking at the returned flag.
    FoundColliders2D().clear();
    if (!Finite(p)) {
        Debug::LogError("Physics2D.OverlapPoint: the point is not finite; nothing is found.");
        return false;
    }
    Collect(p, p, layerMask, minDepth, maxDepth, [&](const Collider2DWorldShape& s) { return s.Contains(p); });
    return true;
}

bool CollectArea(Vector2 a, Vector2 b, int layerMask, float minDepth, float maxDepth) {
    FoundColliders2D().clear();
    if (!Finite(a) || !Finite(b)) {
        Debug::LogError("Physics2D.OverlapArea: a corner is not finite; nothing is found.");
        return false;
    }
    // The corners may come in any order: (3, 1) and (1, 4) give lo (1, 1) and hi (3, 4).
    const Vector2 lo = Vector2::Min(a, b), hi = Vector2::Max(a, b);
    Collect(lo, hi, layerMask, minDepth, maxDepth,
            [&](const Collider2DWorldShape& s) { return s.OverlapsRect(lo, hi); });
    return true;
}

bool CollectCircle(Vector2 c, float r, int layerMask, float minDepth, float maxDepth) {
    FoundColliders2D().clear();
    // A radius of zero is accepted and searches the box of a single point.
    if (!Finite(c) || !std::isfinite(r) || r < 0.0f) {
        Debug::LogError("Physics2D.OverlapCircle: the centre or radius is not valid; nothing is found.");
        return false;
    }
    Collect(c - Vector2(r, r), c + Vector2(r, r), layerMask, minDepth, maxDepth,
            [&](const Collider2DWorldShape& s) { return s.OverlapsCircle(c, r); });
    return true;
}

Collider2D* First() { return FoundColliders2D().empty() ? nullptr : FoundColliders2D().front(); }

// Hits beyond the buffer are dropped from the deep end: 5 hits into 3 slots write the 3 lowest and
// return 3. Slots past the returned count are left untouched.
int Write(std::span<Collider2D*> results) {
    const std::size_t n = std::min(results.size(), FoundColliders2D().size());
    std::copy_n(FoundColliders2D().begin(), n, results.begin());
    return static_cast<int>(n);
}

}  // namespace

bool Physics2D::queriesHitTriggers() { return World2D().queriesHitTriggers; }
void Physics2D::setQueriesHitTriggers(bool value) { World2D().queriesHitTriggers = value; }
void Physics2D::SyncTransforms() { World2D().Sync(); }

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, float minDepth, float maxDepth) {
    CollectPoint(point, layerMask, minDepth, maxDepth);
    return First();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, float minDepth, float maxDepth) {
    CollectPoint(point, layerMask, minDepth, maxDepth);
    return FoundColliders2D();
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask, float minDepth,
                                    float maxDepth) {
    CollectPoint(point, layerMask, minDepth, maxDepth);
    return Write(results);
}

Collider2D* Physics2D::OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask, float minDepth, float maxDepth) {
    CollectArea(pointA, pointB, layerMask, minDepth, maxDepth);
    return First();
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 pointA, Vector2 pointB, int layerMask, float minDepth,
                                                   float maxDepth) {
    CollectArea(pointA, pointB, layerMask, minDepth, maxDepth);
    return FoundColliders2D();
}

int Physics2D::OverlapAreaNonAlloc(Vector2 pointA, Vector2 pointB, std::span<Collider2D*> results, int layerMask,
                                   float minDepth, float maxDepth) {
    CollectArea(pointA, pointB, layerMask, minDepth, maxDepth);
    return Write(results);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask, float minDepth, float maxDepth) {
    CollectCircle(point, radius, layerMask, minDepth, maxDepth);
    return First();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask, float minDepth,
                                                     float maxDepth) {
    CollectCircle(point, radius, layerMask, minDepth, maxDepth);
    return FoundColliders2D();
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask,
                                     float minDepth, float maxDepth) {
    CollectCircle(point, radius, layerMask, minDepth, maxDepth);
    return Write(results);
}

}  // namespace Engine
