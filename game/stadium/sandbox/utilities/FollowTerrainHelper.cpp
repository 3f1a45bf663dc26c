/*
 * Finds ground by casting rays down from raised points, then picks the hit closest to the unraised
 * point. The three public queries share one cast helper and one static hit buffer: each casts,
 * copies what it needs out of the buffer, and clears it before returning. The two position queries
 * make a single cast, while the snapping one casts once per anchor, averages the hits and turns an
 * object towards the averaged slope. Layer masks are fetched on each call rather than stored here.
 */
#include "game/stadium/sandbox/utilities/FollowTerrainHelper.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/utilities/RaycastHelper.h"

namespace KOVA::Utilities {

namespace {

using Engine::Quaternion;
using Engine::Vector3;

std::array<Engine::RaycastHit, FollowTerrainHelper::MAX_RAYCAST_HITS>& TerrainHitBuffer() {
    static std::array<Engine::RaycastHit, FollowTerrainHelper::MAX_RAYCAST_HITS> s_RaycastHits;
    return s_RaycastHits;
}

void ResetTerrainHitBuffer() { TerrainHitBuffer().fill(Engine::RaycastHit{}); }

/// Casts down from `origin` raised along `up`; the number of hits.
int CastTerrainDown(Vector3 origin, Vector3 up, float offset, float maxDistance, int mask) {
    // The distance is measured from the raised start, so the offset shortens the reach below the
    // origin: at height 2 with offset 0.25 and distance 5, the ray runs from 2.25 down to -2.75.
    return Engine::Physics::RaycastNonAlloc(origin + up * offset, -up, TerrainHitBuffer(), maxDistance, mask);
}

}  // namespace

std::span<const Engine::RaycastHit> FollowTerrainHelper::RaycastHits() { return TerrainHitBuffer(); }

Vector3 FollowTerrainHelper::GetOnTerrainPosition(Vector3 origin, float castYOffset, float maxCastDistance) {
    const int count =
        CastTerrainDown(origin, Vector3::up, castYOffset, maxCastDistance, LayerConstants::LayerMasks().TERRAIN);
    Vector3 result = origin;
    // Only the first `count` entries belong to this cast, and the point is copied out before the
    // buffer is cleared.
    if (count > 0) result = RaycastHelper::GetClosestRaycastHit(TerrainHitBuffer(), count, origin).point;
    ResetTerrainHitBuffer();
    return result;
}

bool FollowTerrainHelper::GetOnTerrainFreePosition(Vector3 origin, Vector3& terrainPosition, float castYOffset,
                                                   float maxCastDistance) {
    const auto& masks = LayerConstants::LayerMasks();
    const int count =
        CastTerrainDown(origin, Vector3::up, castYOffset, maxCastDistance, masks.TERRAIN | masks.OBSTACLES);
    terrainPosition = origin;
    bool onTerrain = false;
    if (count > 0) {
        const Engine::RaycastHit closest = RaycastHelper::GetClosestRaycastHit(TerrainHitBuffer(), count, origin);
        terrainPosition = closest.point;
        const Engine::Collider* collider = closest.collider.get();
        // An obstacle nearer than the ground gives false, yet `terrainPosition` still holds the
        // obstacle's point, so callers must check the result before treating it as ground.
        onTerrain = collider != nullptr && collider->gameObject()->layer() == LayerConstants::Layers().TERRAIN;
    }
    ResetTerrainHitBuffer();
    return onTerrain;
}

Vector3 FollowTerrainHelper::SnapToTerrain(Engine::Transform* toMove, Engine::Transform* toRotate,
                                           std::span<Engine::Transform* const> raycastAnchors, bool doRotate,
                                           bool snapRotate, bool inverseRootForward, float deltaTime, float speed,
                                           float castOffset, Engine::Rigidbody* pushable,
                                           std::optional<Vector3> upVectorOverride) {
    if (deltaTime < 0.0f) deltaTime = Engine::Time::deltaTime();
    const Vector3 up = upVectorOverride.value_or(Vector3::up);
    const int terrain = LayerConstants::LayerMasks().TERRAIN;

    Vector3 pointSum = Vector3::zero;
    Vector3 normalSum = Vector3::zero;
    int hits = 0;
    for (Engine::Transform* anchor : raycastAnchors) {
        // Null anchors and anchors without ground below are skipped and not counted, so they do
        // not pull the averages towards zero.
        if (anchor == nullptr) continue;
        const Vector3 anchorPosition = anchor->position();
        const int count = CastTerrainDown(anchorPosition, up, castOffset, Engine::Physics::kInfinity, terrain);
        if (count <= 0) continue;
        const Engine::RaycastHit closest =
            RaycastHelper::GetClosestRaycastHit(TerrainHitBuffer(), count, anchorPosition);
        pointSum += closest.point;
        normalSum += closest.normal;
        ++hits;
    }
    // Leaving here also keeps the divisions below from dividing by zero; the buffer is cleared on
    // this path too.
    if (hits == 0) {
        ResetTerrainHitBuffer();
        if (toMove != nullptr) return toMove->position();
        return toRotate != nullptr ? toRotate->position() : Vector3::zero;
    }
    // Divides by the anchors that hit, not by all anchors: ground heights 1 and 2 with a third
    // anchor missing give 1.5.
    const Vector3 averagePoint = pointSum / static_cast<float>(hits);
    const Vector3 averageNormal = normalSum / static_cast<float>(hits);

    if (doRotate) {
        Quaternion target;
        if (toMove != nullptr) {
            const Vector3 forward = inverseRootForward ? -toMove->forward() : toMove->forward();
            if (pushable == nullptr) {
                // The right-hand rotation applies first: face along `forward` with `up` as the
                // vertical, then tilt by the turn from `up` to the ground normal. On flat ground
                // that tilt is the identity.
                target = Quaternion::FromToRotation(up, averageNormal) * Quaternion::LookRotation(forward, up);
            } else {
                const Vector3 right = toMove->right();
                // For a body, the inner cross products yield a sideways axis in the plane of
                // `right` and `up`, so the ground adds only roll. With right (1,0,0) and up
                // (0,1,0), a normal (0,1,0) returns (1,0,0) and adds nothing; a normal leaning
                // purely forwards or back still points along (1,0,0). Pitch comes from the
                // object's own forward and up.
                target = Quaternion::FromToRotation(right, Vector3::Cross(averageNormal, Vector3::Cross(right, up))) *
                         Quaternion::LookRotation(forward, toMove->up());
            }
        } else {
            target = Quaternion::FromToRotation(up, averageNormal);
        }
        if (!snapRotate) {
            const Quaternion current = toRotate != nullptr   ? toRotate->rotation()
                                       : pushable != nullptr ? pushable->rotation()
                                                             : Quaternion::identity;
            // A 0.02 s step at speed 10 covers 0.2 of the remaining turn; a 0.5 s step would give
            // 5, which the clamp cuts to 1 so the turn ends on the target.
            target = Quaternion::Slerp(current, target, Engine::Mathf::Clamp01(deltaTime * speed));
        }
        // The body takes precedence: when one is given, `toRotate` is not written directly.
        if (pushable != nullptr)
            pushable->MoveRotation(target);
        else if (toRotate != nullptr)
            toRotate->setRotation(target);
    }
    ResetTerrainHitBuffer();
    return averagePoint;
}

}  // namespace KOVA::Utilities
