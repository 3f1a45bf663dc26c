/*
 * Answers ray, shape-cast and overlap queries against the physics world, and passes settings and
 * stepping on to the world, the fixed update and the simulation. A query checks its input, calls
 * Sync, walks the world's tree for candidates, filters them by trigger and layer, and runs the
 * exact shape test on the rest. What passes goes into a shared scratch list, one for casts and one
 * for overlaps. The public forms of a cast differ only in how they read that list: the nearest
 * hit, all hits sorted, or as many as the caller's buffer holds.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/FixedUpdate.h"
#include "engine/GameObject.h"
#include "engine/JsonNumbers.h"
#include "engine/LayerMask.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeQueries.h"

namespace Engine {

using CollisionGeometry::Aabb;
using CollisionGeometry::ConvexShape;

namespace {

PhysicsWorld& World3D() { return PhysicsWorld::Instance(); }

// Keeps the collider beside its hit so that sorting can break ties on the collider, and ToHit can
// fill in both.
struct Found {
    Collider* collider;
    ShapeQueries::Hit hit;
};

// Query scratch, reused by every query (queries never call out while filling it).
std::vector<Found>& FoundHits() {
    // Static, so its capacity carries over from one query to the next. Its contents last only
    // until the next cast clears it, which is why results are copied out before returning. Casts
    // share this one list, so two must not run at the same time.
    static std::vector<Found> s_Hits;
    return s_Hits;
}
std::vector<Collider*>& FoundColliders() {
    static std::vector<Collider*> s_Colliders;
    return s_Colliders;
}

// An explicit Collide wins over the world's flag, UseGlobal defers to it, and other values leave
// triggers out.
bool SeesTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && World3D().queriesHitTriggers);
}

bool Accepts(const Collider* c, int layerMask, bool seeTriggers) {
    if (c->isTrigger() && !seeTriggers) return false;
    const int layer = c->gameObject()->layer();
    // Bit n of the mask stands for layer n: a mask of 5 (binary 101) accepts layers 0 and 2 and
    // rejects layer 1. The mask is made unsigned so that a negative one, such as -1 for all
    // layers, shifts in zeros.
    return ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Checks a cast's inputs; logs and refuses non-finite geometry. `unit` gets
// the normalised direction (zero for a zero direction).
bool CheckCast(const char* what, Vector3 origin, Vector3 direction, float maxDistance, Vector3& unit) {
    // Only NaN is refused for the distance, because an infinite one is a valid unbounded cast.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Debug::LogError(std::string("Physics.") + what +
                        ": the origin, direction or distance is not a finite number; nothing is hit.");
        return false;
    }
    // A negative distance is a plain miss, without a logged error.
    if (maxDistance < 0.0f) return false;
    // Callers may pass a direction of any length. Normalising it here keeps maxDistance and the
    // hit distances in world units.
    unit = direction.normalized();
    return true;
}

bool CheckRadius(const char* what, float radius) {
    // Zero is allowed and shrinks the sphere to a point or the capsule to a segment. The finite
    // test comes first because NaN would pass the comparison with zero.
    if (!std::isfinite(radius) || radius < 0.0f) {
        Debug::LogError(std::string("Physics.") + what + ": the radius " + std::to_string(radius) +
                        " is not a finite number of zero or more; nothing is hit.");
        return false;
    }
    return true;
}

bool NearestFirst(const Found& x, const Found& y) {
    if (x.hit.distance != y.hit.distance) return x.hit.distance < y.hit.distance;
    // Equal distances fall back to the instance ID, so the order of hits does not depend on the
    // order in which the tree visits colliders.
    return x.collider->GetInstanceID() < y.collider->GetInstanceID();
}

void SortHits() { std::sort(FoundHits().begin(), FoundHits().end(), NearestFirst); }

RaycastHit ToHit(const Found& f) {
    RaycastHit h;
    h.point = f.hit.point;
    h.normal = f.hit.normal;
    h.distance = f.hit.distance;
    h.collider = f.collider;
    h.triangleIndex = f.hit.triangleIndex;
    return h;
}

// Copies the nearest hits into the caller's buffer and returns how many were written; slots beyond
// that count keep their old contents.
int WriteHits(std::span<RaycastHit> results) {
    const auto& found = FoundHits();
    const std::size_t n = std::min(results.size(), found.size());
    // With more hits than room, only the part that fits is put in order. For 10 hits and 4 slots,
    // the 4 nearest end up sorted at the front and the other 6 stay in no particular order. The
    // reference `found` names the same list, so it sees the sorted result.
    if (found.size() > results.size())
        std::partial_sort(FoundHits().begin(), FoundHits().begin() + static_cast<std::ptrdiff_t>(n), FoundHits().end(),
                          NearestFirst);
    else
        SortHits();
    for (std::size_t i = 0; i < n; ++i) results[i] = ToHit(found[i]);
    return static_cast<int>(n);
}

std::vector<RaycastHit> AllHits() {
    SortHits();
    std::vector<RaycastHit> out;
    out.reserve(FoundHits().size());
    for (const auto& f : FoundHits()) out.push_back(ToHit(f));
    return out;
}

bool FirstHit(RaycastHit& hitInfo) {
    // Reset before the empty test, so a miss or a refused query hands back a default hit and not
    // the caller's old values.
    hitInfo = RaycastHit{};
    const auto& found = FoundHits();
    if (found.empty()) return false;
    // One linear pass finds the nearest hit, so the list need not be sorted. It uses the same
    // ordering as the sorted forms, so it agrees with their first element.
    hitInfo = ToHit(*std::min_element(found.begin(), found.end(), NearestFirst));
    return true;
}

// Fills the scratch with every accepted ray hit.
bool CollectRay(const char* what, Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                QueryTriggerInteraction triggers) {
    // Cleared before the checks, because most callers ignore the return value and read the scratch
    // directly. A refused ray must leave it empty, or the hits of the previous cast would be
    // reported.
    FoundHits().clear();
    Vector3 unit;
    // A ray without a direction hits nothing and logs nothing, unlike a shape cast, which is then
    // tested in place.
    if (!CheckCast(what, origin, direction, maxDistance, unit) || unit == Vector3::zero) return false;
    // Has to come before the tree is walked and the world shapes are read. It is the same call
    // that SyncTransforms makes.
    World3D().Sync();
    const bool seeTriggers = SeesTriggers(triggers);
    const bool backfaces = World3D().queriesHitBackfaces;
    // Zero extents make the tree cast a bare ray. The tree hands back candidates only, as untyped
    // pointers to their colliders; the exact test in the callback decides whether there is a hit.
    World3D().Tree().Cast(origin, unit, maxDistance, Vector3::zero, [&](void* user) {
        auto* c = static_cast<Collider*>(user);
        // The cheap filter runs first, so rejected colliders never reach the exact shape test.
        if (!Accepts(c, layerMask, seeTriggers)) return;
        Found f{c, {}};
        if (ShapeQueries::Ray(c->WorldShape(), origin, unit, maxDistance, backfaces, f.hit)) FoundHits().push_back(f);
    });
    return !FoundHits().empty();
}

// The box swept by `box` moving `distance` along `direction`.
Aabb SweptBounds(const Aabb& box, Vector3 direction, float distance) {
    Aabb r = box;
    for (int i = 0; i < 3; ++i) {
        // Only the side facing the motion moves: an x range of 0 to 1 swept 5 units along -x
        // becomes -5 to 1. An axis with no motion is skipped altogether, since zero times an
        // infinite distance would be NaN and spoil the bounds.
        const float d = direction[i];
        if (d > 0.0f)
            r.max[i] += d * distance;
        else if (d < 0.0f)
            r.min[i] += d * distance;
    }
    return r;
}

// Fills the scratch with every accepted hit of the swept shape.
bool CollectSweep(const ConvexShape& shape, Vector3 unit, float maxDistance, int layerMask,
                  QueryTriggerInteraction triggers) {
    // The scratch is not cleared here: each caller does so before its own checks, so that a cast
    // refused early also leaves it empty.
    World3D().Sync();
    const bool seeTriggers = SeesTriggers(triggers);
    // A zero direction turns the cast into a sweep of no length, so the shape is tested where it
    // stands instead of being refused.
    const float travel = unit == Vector3::zero ? 0.0f : maxDistance;
    const Aabb box = shape.Bounds();
    const Aabb swept = SweptBounds(box, unit, travel);
    // The tree works with the shape's bounding box, given as a centre that moves and extents
    // around it. That is looser than the shape itself, so the callback repeats the test with the
    // real shape.
    World3D().Tree().Cast(box.Center(), unit, travel, box.Extents(), [&](void* user) {
        auto* c = static_cast<Collider*>(user);
        if (!Accepts(c, layerMask, seeTriggers)) return;
        Found f{c, {}};
        if (ShapeQueries::Sweep(c->WorldShape(), shape, unit, travel, swept, f.hit)) FoundHits().push_back(f);
    });
    return !FoundHits().empty();
}

bool CollectSphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                       QueryTriggerInteraction triggers) {
    FoundHits().clear();
    Vector3 unit;
    // The checks stop at the first failure, so a call with several bad inputs logs one error and
    // not one for each.
    if (!CheckCast("SphereCast", origin, direction, maxDistance, unit) || !CheckRadius("SphereCast", radius))
        return false;
    // A sphere is a point core grown by its radius, which lets spheres, capsules and boxes share
    // one sweep.
    return CollectSweep(ConvexShape::Point(origin, radius), unit, maxDistance, layerMask, triggers);
}

// Builds an oriented box from half extents and a rotation. The centre is not checked here; callers
// must have done that, through CheckCast for casts or MakeOverlapBox for overlaps.
bool MakeBox(const char* what, Vector3 center, Vector3 halfExtents, Quaternion orientation, ConvexShape& out) {
    if (!Finite(halfExtents) || !std::isfinite(orientation.x) || !std::isfinite(orientation.y) ||
        !std::isfinite(orientation.z) || !std::isfinite(orientation.w)) {
        Debug::LogError(std::string("Physics.") + what +
                        ": the half extents or orientation are not finite; nothing is hit.");
        return false;
    }
    // The box shape needs unit axes, and they come from rotating the unit vectors. Normalising
    // first keeps a rotation of another length from stretching them.
    const Quaternion q = Quaternion::Normalize(orientation);
    const Vector3 axes[3] = {q * Vector3::right, q * Vector3::up, q * Vector3::forward};
    // The sign of a half extent is dropped, so (-1, 2, 3) gives the same box as (1, 2, 3).
    out = ConvexShape::Box(center, axes,
                           Vector3(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)));
    return true;
}

bool CollectBoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation, float maxDistance,
                    int layerMask, QueryTriggerInteraction triggers) {
    FoundHits().clear();
    Vector3 unit;
    ConvexShape box;
    // CheckCast has to run before MakeBox, since it is the one that vets the centre.
    if (!CheckCast("BoxCast", center, direction, maxDistance, unit) ||
        !MakeBox("BoxCast", center, halfExtents, orientation, box))
        return false;
    return CollectSweep(box, unit, maxDistance, layerMask, triggers);
}

bool CollectCapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                        int layerMask, QueryTriggerInteraction triggers) {
    FoundHits().clear();
    Vector3 unit;
    // CheckCast takes a single origin and is given point1, so the other end of the capsule needs
    // its own test.
    if (!Finite(point2)) {
        Debug::LogError("Physics.CapsuleCast: the second point is not finite; nothing is hit.");
        return false;
    }
    if (!CheckCast("CapsuleCast", point1, direction, maxDistance, unit) || !CheckRadius("CapsuleCast", radius))
        return false;
    return CollectSweep(ConvexShape::Segment(point1, point2, radius), unit, maxDistance, layerMask, triggers);
}

// Fills the collider scratch with the accepted colliders touching the shape,
// in creation order.
void CollectOverlap(const ConvexShape& shape, int layerMask, QueryTriggerInteraction triggers) {
    auto& found = FoundColliders();
    // Cleared here and not before the input checks, so callers must not read this list after a
    // refused shape.
    found.clear();
    World3D().Sync();
    const bool seeTriggers = SeesTriggers(triggers);
    World3D().Tree().Query(shape.Bounds(), [&](void* user) {
        auto* c = static_cast<Collider*>(user);
        // The bounds query yields colliders whose boxes are near enough; the exact overlap test
        // then drops those that miss the shape itself.
        if (Accepts(c, layerMask, seeTriggers) && ShapeQueries::Overlaps(c->WorldShape(), shape)) found.push_back(c);
    });
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}

// When the buffer is too small, the colliders with the lowest instance IDs are kept, not the
// nearest ones, because overlaps carry no distance.
int WriteColliders(std::span<Collider*> results) {
    const auto& found = FoundColliders();
    const std::size_t n = std::min(results.size(), found.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

bool MakeSphere(Vector3 position, float radius, ConvexShape& out) {
    if (!Finite(position) || !CheckRadius("OverlapSphere", radius)) {
        // Tested again to tell which check failed. CheckRadius logs its own error and is not
        // reached when the position is bad, so one message appears either way.
        if (!Finite(position)) Debug::LogError("Physics.OverlapSphere: the position is not finite; nothing is found.");
        return false;
    }
    out = ConvexShape::Point(position, radius);
    return true;
}

bool MakeCapsule(Vector3 p0, Vector3 p1, float radius, ConvexShape& out) {
    if (!Finite(p0) || !Finite(p1)) {
        Debug::LogError("Physics.OverlapCapsule: a point is not finite; nothing is found.");
        return false;
    }
    if (!CheckRadius("OverlapCapsule", radius)) return false;
    out = ConvexShape::Segment(p0, p1, radius);
    return true;
}

bool MakeOverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, ConvexShape& out) {
    // MakeBox leaves the centre unchecked, and an overlap has no CheckCast to do it.
    if (!Finite(center)) {
        Debug::LogError("Physics.OverlapBox: the centre is not finite; nothing is found.");
        return false;
    }
    return MakeBox("OverlapBox", center, halfExtents, orientation, out);
}

// Reads a layer given by number or by name, with a negative result meaning none. The number 31 is
// accepted, 32 becomes -1, and so does 3.0, because a JSON float does not count as an integer.
int LayerFromJson(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const int layer = JsonNumbers::ToInt(value).value_or(-1);
        return layer >= 0 && layer < 32 ? layer : -1;
    }
    if (value.is_string()) return LayerMask::NameToLayer(value.get<std::string>());
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Settings

bool Physics::queriesHitTriggers() { return World3D().queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool value) { World3D().queriesHitTriggers = value; }
bool Physics::queriesHitBackfaces() { return World3D().queriesHitBackfaces; }
void Physics::setQueriesHitBackfaces(bool value) { World3D().queriesHitBackfaces = value; }
bool Physics::autoSyncTransforms() { return World3D().autoSyncTransforms; }
void Physics::setAutoSyncTransforms(bool value) { World3D().autoSyncTransforms = value; }
void Physics::SyncTransforms() { World3D().Sync(); }
void Physics::ProcessTriggers() { World3D().ProcessTriggers(); }

// ---------------------------------------------------------------------------
// Rays

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return CollectRay("Raycast", origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The return value can be ignored: FirstHit reads the scratch, which is empty after a refused
    // ray.
    CollectRay("Raycast", origin, direction, maxDistance, layerMask, triggers);
    return FirstHit(hitInfo);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    CollectRay("RaycastAll", origin, direction, maxDistance, layerMask, triggers);
    return AllHits();
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
    CollectRay("RaycastNonAlloc", origin, direction, maxDistance, layerMask, triggers);
    return WriteHits(results);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction triggers) {
    // The full difference serves as the direction and its length as the limit, so nothing past the
    // end point is reported. From (0, 0, 0) to (3, 0, 4) the ray runs along (0.6, 0, 0.8) for 5
    // units. When start and end coincide the direction is zero and nothing is hit.
    const Vector3 d = end - start;
    return Raycast(start, d, hitInfo, d.magnitude(), layerMask, triggers);
}

// ---------------------------------------------------------------------------
// Shape casts

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    // Each shape cast follows this pattern: one collector fills the scratch, then FirstHit,
    // AllHits or WriteHits reads it. A change to filtering or checking belongs in the collector,
    // so that all three forms keep agreeing.
    CollectSphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
    return FirstHit(hitInfo);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
    CollectSphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
    return AllHits();
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    CollectSphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
    return WriteHits(results);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hitInfo,
                      Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    CollectBoxCast(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers);
    return FirstHit(hitInfo);
}

std::vector<RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    CollectBoxCast(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers);
    return AllHits();
}

int Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    CollectBoxCast(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers);
    return WriteHits(results);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hitInfo,
                          float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    CollectCapsuleCast(point1, point2, radius, direction, maxDistance, layerMask, triggers);
    return FirstHit(hitInfo);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                                float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    CollectCapsuleCast(point1, point2, radius, direction, maxDistance, layerMask, triggers);
    return AllHits();
}

int Physics::CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                 std::span<RaycastHit> results, float maxDistance, int layerMask,
                                 QueryTriggerInteraction triggers) {
    CollectCapsuleCast(point1, point2, radius, direction, maxDistance, layerMask, triggers);
    return WriteHits(results);
}

// ---------------------------------------------------------------------------
// Overlaps

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    ConvexShape s;
    // Leaves before the scratch is touched, because after a refusal it still holds the colliders
    // of the previous overlap query. The other overlap and check functions depend on the same
    // early return.
    if (!MakeSphere(position, radius, s)) return {};
    CollectOverlap(s, layerMask, triggers);
    // Returned by value, so the caller's list survives the next query.
    return FoundColliders();
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    ConvexShape s;
    if (!MakeSphere(position, radius, s)) return 0;
    CollectOverlap(s, layerMask, triggers);
    return WriteColliders(results);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    ConvexShape s;
    if (!MakeOverlapBox(center, halfExtents, orientation, s)) return {};
    CollectOverlap(s, layerMask, triggers);
    return FoundColliders();
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction triggers) {
    ConvexShape s;
    if (!MakeOverlapBox(center, halfExtents, orientation, s)) return 0;
    CollectOverlap(s, layerMask, triggers);
    return WriteColliders(results);
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int layerMask,
                                               QueryTriggerInteraction triggers) {
    ConvexShape s;
    if (!MakeCapsule(point0, point1, radius, s)) return {};
    CollectOverlap(s, layerMask, triggers);
    return FoundColliders();
}

int Physics::OverlapCapsuleNonAlloc(Vector3 point0, Vector3 point1, float radius, std::span<Collider*> results,
                                    int layerMask, QueryTriggerInteraction triggers) {
    ConvexShape s;
    if (!MakeCapsule(point0, point1, radius, s)) return 0;
    CollectOverlap(s, layerMask, triggers);
    return WriteColliders(results);
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    ConvexShape s;
    if (!MakeSphere(position, radius, s)) return false;
    CollectOverlap(s, layerMask, triggers);
    // Runs the same full collection as OverlapSphere, so the two cannot disagree; the matches are
    // merely tested for presence.
    return !FoundColliders().empty();
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction triggers) {
    ConvexShape s;
    if (!MakeOverlapBox(center, halfExtents, orientation, s)) return false;
    CollectOverlap(s, layerMask, triggers);
    return !FoundColliders().empty();
}

bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggerInteraction triggers) {
    ConvexShape s;
    if (!MakeCapsule(start, end, radius, s)) return false;
    CollectOverlap(s, layerMask, triggers);
    return !FoundColliders().empty();
}

// ---------------------------------------------------------------------------
// Layers and settings

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Layers are bit positions in a 32-bit mask, hence 0 to 31. A bad pair is logged and changes
    // nothing.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError(Tamsel::Format(
            "Physics.IgnoreLayerCollision: layers {0} and {1} must be in the range [0...31].", layer1, layer2));
        return;
    }
    // The world stores which layers do collide, the opposite of what this call says, so the flag
    // is negated here and again in GetIgnoreLayerCollision.
    World3D().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !World3D().LayersCollide(layer1, layer2); }

int Physics::GetLayerCollisionMask(int layer) { return World3D().CollisionMask(layer); }

namespace {

// The fixed update's and the simulation's keys of the settings.
bool LoadSimulationSettings(const nlohmann::json& settings) {
    bool ok = true;
    // Reports a bad value and marks the load as failed without stopping it: the setting keeps its
    // value and the keys after it are still read.
    auto refuse = [&ok](const char* key, const char* what) {
        Debug::LogError(std::string("Physics settings: \"") + key + "\" must be " + what + "; kept as it was.");
        ok = false;
    };
    if (auto it = settings.find("fixedTimestep"); it != settings.end()) {
        // The type is checked first, as reading a non-number as a double would throw. Writing the
        // range test as "not above 0" also refuses NaN.
        if (!it->is_number() || !(it->get<double>() > 0.0) || !std::isfinite(it->get<double>()))
            refuse("fixedTimestep", "a number of seconds above 0");
        else
            FixedUpdate::setFixedDeltaTime(it->get<float>());
    }
    if (auto it = settings.find("maximumStepsPerFrame"); it != settings.end()) {
        // The range is checked on the wide integer before it is narrowed. Read straight as an int,
        // 4294967297 would typically wrap to 1 and pass.
        if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > 1000)
            refuse("maximumStepsPerFrame", "a whole number in [1...1000]");
        else
            FixedUpdate::setMaximumStepsPerFrame(it->get<int>());
    }
    if (auto it = settings.find("solverIterations"); it != settings.end()) {
        if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > 255)
            refuse("solverIterations", "a whole number in [1...255]");
        else
            PhysicsSimulation::Instance().setSolverIterations(it->get<int>());
    }
    if (auto it = settings.find("gravity"); it != settings.end()) {
        bool good = it->is_array() && it->size() == 3;
        // The elements are looked at only once the value is known to be an array of three, and the
        // loop ends at the first bad one.
        for (std::size_t i = 0; good && i < 3; ++i)
            good = (*it)[i].is_number() && std::isfinite((*it)[i].get<double>());
        if (!good)
            refuse("gravity", "three finite numbers");
        else
            PhysicsSimulation::Instance().setGravity(
                {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()});
    }
    return ok;
}

}  // namespace

// Applies the keys that are present and leaves the rest alone. The load is not all or nothing: bad
// entries are logged and skipped while good ones take effect, so false means that something was
// refused, not that nothing changed.
bool Physics::LoadSettings(const nlohmann::json& settings) {
    if (!settings.is_object()) {
        Debug::LogError("Physics settings: the document is not a JSON object; nothing was applied.");
        return false;
    }
    bool ok = true;
    // Layer names have to be set before the collision pairs are read, since a pair may refer to a
    // layer by a name defined in this same document.
    if (auto it = settings.find("layers"); it != settings.end()) {
        if (!it->is_object()) {
            Debug::LogError("Physics settings: \"layers\" must map layer numbers to names.");
            ok = false;
        } else {
            for (const auto& [key, value] : it->items()) {
                int layer = -1;
                try {
                    std::size_t used = 0;
                    layer = std::stoi(key, &used);
                    // stoi stops at the first character that is not a digit, so "8abc" would pass
                    // as 8. Comparing the one character used with the key's length of four refuses
                    // it. A key without digits or too large for an int throws and is caught below.
                    if (used != key.size()) layer = -1;
                } catch (const std::exception&) {
                    layer = -1;
                }
                if (layer < 0 || layer > 31 || !value.is_string()) {
                    Debug::LogError("Physics settings: layer entry \"" + key +
                                    "\" needs a number in [0...31] and a name; skipped.");
                    ok = false;
                    continue;
                }
                LayerMask::SetLayerName(layer, value.get<std::string>());
            }
        }
    }
    if (auto it = settings.find("ignoreCollisions"); it != settings.end()) {
        if (!it->is_array()) {
            Debug::LogError("Physics settings: \"ignoreCollisions\" must be a list of layer pairs.");
            ok = false;
        } else {
            for (const auto& pair : *it) {
                // Anything but a list of exactly two becomes -1 on both sides, so malformed pairs
                // and unknown layers end in the same error.
                const int a = pair.is_array() && pair.size() == 2 ? LayerFromJson(pair[0]) : -1;
                const int b = pair.is_array() && pair.size() == 2 ? LayerFromJson(pair[1]) : -1;
                if (a < 0 || b < 0) {
                    Debug::LogError("Physics settings: the collision pair " + pair.dump() +
                                    " does not name two known layers; skipped.");
                    ok = false;
                    continue;
                }
                // Loading only switches collisions off. Pairs that are not listed keep their
                // state, so a second document does not turn back on what an earlier one ignored.
                World3D().SetLayersCollide(a, b, false);
            }
        }
    }
    for (const char* key : {"queriesHitTriggers", "queriesHitBackfaces"}) {
        auto it = settings.find(key);
        if (it == settings.end()) continue;
        if (!it->is_boolean()) {
            Debug::LogError(std::string("Physics settings: \"") + key + "\" must be true or false; kept as it was.");
            ok = false;
            continue;
        }
        // The key is a plain character pointer, so it is wrapped in a string_view to compare the
        // text and not the addresses.
        if (std::string_view(key) == "queriesHitTriggers")
            World3D().queriesHitTriggers = it->get<bool>();
        else
            World3D().queriesHitBackfaces = it->get<bool>();
    }
    // The call stands on the left so that it runs even when ok is already false; the other way
    // round, one bad layer entry would keep gravity and the time step from being applied.
    ok = LoadSimulationSettings(settings) && ok;
    return ok;
}

Vector3 Physics::gravity() { return PhysicsSimulation::Instance().gravity(); }
void Physics::setGravity(Vector3 gravity) { PhysicsSimulation::Instance().setGravity(gravity); }
int Physics::defaultSolverIterations() { return PhysicsSimulation::Instance().solverIterations(); }
void Physics::setDefaultSolverIterations(int iterations) {
    PhysicsSimulation::Instance().setSolverIterations(iterations);
}
void Physics::Simulate(float step) {
    // NaN is not at or below 0, so the finite test is what catches it. A refused step leaves the
    // simulation where it was.
    if (!std::isfinite(step) || step <= 0.0f) {
        Debug::LogError("Physics.Simulate: a step that is not a finite time above 0 is refused.");
        return;
    }
    PhysicsSimulation::Instance().Step(step);
}

bool Physics::LoadSettingsResource(std::string_view path) {
    auto json = Resources::LoadJson(path);
    // An unreadable resource is reported and returns before any setting is touched.
    if (!json) {
        Debug::LogError("Physics settings: the resource \"" + std::string(path) + "\" cannot be read as JSON.");
        return false;
    }
    return LoadSettings(*json);
}

}  // namespace Engine
