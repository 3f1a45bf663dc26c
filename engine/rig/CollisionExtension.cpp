/*
 * Casts along the line between a camera and its look-at point, once to move the camera and once to
 * judge the view. After the body stage the cast runs from the target outward and any obstacle
 * found becomes a position correction; at the final stage it runs from the corrected camera back
 * to the target and sets the obscured flag. Both casts share one filter for tags and the target's
 * own colliders.
 */
#include "engine/rig/CollisionExtension.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Engine::Rig {

namespace {

// Walks up the parents from the collider's transform. A null root matches nothing, so without a
// target transform no collider is exempt.
bool IsPartOf(const Transform* t, const Transform* root) {
    for (; t != nullptr && root != nullptr; t = t->parent())
        if (t == root) return true;
    return false;
}

// A small gap kept between a pulled-in camera and the obstacle.
constexpr float kClearance = 0.01f;

}  // namespace

bool CollisionExtension::FirstBlockingHit(Vector3 from, Vector3 direction, float length, const Transform* target,
                                          Vector3& hitPoint) const {
    // Written as a negation so that a NaN length is refused along with zero and negative ones,
    // which arise when the camera is within the minimum distance.
    if (!(length > 0.0f)) return false;
    // Hits are taken in the order RaycastAll gives them, and the first to pass the filters ends
    // the search.
    for (const RaycastHit& hit :
         Physics::RaycastAll(from, direction, length, m_CollideAgainst, QueryTriggerInteraction::Ignore)) {
        const Collider* collider = hit.collider.get();
        if (collider == nullptr) continue;
        if (!m_IgnoreTag.empty() && collider->gameObject()->CompareTag(m_IgnoreTag)) continue;
        if (IsPartOf(collider->transform(), target)) continue;
        hitPoint = hit.point;
        return true;
    }
    return false;
}

bool CollisionExtension::FindObstacle(Vector3 from, Vector3 to, const Transform* target, Vector3& hitPoint) const {
    const Vector3 line = to - from;
    return FirstBlockingHit(from, line.normalized(), line.magnitude() - m_MinimumDistanceFromTarget, target, hitPoint);
}

void CollisionExtension::PostPipelineStageCallback(VirtualCameraBase& camera, eStage stage, CameraState& state, float) {
    if (!state.HasLookAt) {
        // Clears an earlier result, so a camera that has lost its look-at point does not stay
        // marked as obscured.
        if (stage == eStage::Finalize) m_TargetObscured = false;
        return;
    }
    const Transform* target = camera.ResolveLookAt();
    if (stage == eStage::Body && m_AvoidObstacles) {
        // From the target back toward the camera: the camera moves in front of the nearest obstacle.
        Vector3 hit;
        const Vector3 cameraPosition = state.FinalPosition();
        const Vector3 line = cameraPosition - state.ReferenceLookAt;
        const Vector3 direction = line.normalized();
        // Starting off the target skips the stretch that never counts. With the camera 10 away and
        // a minimum of 0.1, the cast covers 9.9; an obstacle hit 4 from the target puts the camera
        // at 3.99, after the clearance.
        const Vector3 start = state.ReferenceLookAt + direction * m_MinimumDistanceFromTarget;
        if (FirstBlockingHit(start, direction, line.magnitude() - m_MinimumDistanceFromTarget, target, hit))
            state.PositionCorrection = state.PositionCorrection + (hit - cameraPosition) - direction * kClearance;
    }
    if (stage == eStage::Finalize) {
        Vector3 hit;
        // Uses the final position, so a camera already pulled in front of an obstacle is judged
        // from where it ends up.
        m_TargetObscured = FindObstacle(state.FinalPosition(), state.ReferenceLookAt, target, hit);
    }
}

void CollisionExtension::DescribeFields(FieldTable<CollisionExtension>& f) {
    f.Field("m_CollideAgainst", &CollisionExtension::m_CollideAgainst);
    f.Field("m_IgnoreTag", &CollisionExtension::m_IgnoreTag);
    f.Field("m_MinimumDistanceFromTarget", &CollisionExtension::m_MinimumDistanceFromTarget);
    f.Field("m_AvoidObstacles", &CollisionExtension::m_AvoidObstacles);
}

}  // namespace Engine::Rig
