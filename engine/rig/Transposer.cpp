/*
 * Works out a frame from the follow target, places the offset in it and moves the camera toward
 * that point with damping. MutateCameraState drives this: it reads the target's position, asks the
 * virtual TargetFrame for a rotation and hands the resulting point to MoveToward, which writes
 * only RawPosition. The frame has to be found before the move, since one binding mode derives it
 * from where the camera stood.
 */
#include "engine/rig/Transposer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/Damper.h"

namespace Engine::Rig {

// Levels both vectors to the plane across `up` and takes the signed angle between them. With up
// (0, 1, 0), the direction (1, 3, 0) levels to (1, 0, 0), a quarter turn from forward. The limit
// is on squared length, so a levelled direction shorter than 0.0001 counts as vertical.
float HeadingOf(Vector3 direction, Vector3 up) {
    const Vector3 flat = Vector3::ProjectOnPlane(direction, up);
    if (flat.sqrMagnitude() < 1e-8f) return 0.0f;
    Vector3 reference = Vector3::ProjectOnPlane(Vector3::forward, up);
    // When `up` runs along the world's forward, forward levels to nothing and gives no angle to
    // measure from, so the world's right takes its place.
    if (reference.sqrMagnitude() < 1e-8f) reference = Vector3::ProjectOnPlane(Vector3::right, up);
    return Vector3::SignedAngle(reference, flat, up);
}

Quaternion Transposer::TargetFrame(const Transform& target, Vector3 targetPosition, const CameraState& state, float) {
    const Vector3 up = state.ReferenceUp;
    switch (m_BindingMode) {
        case eBindingMode::LockToTargetOnAssign:
            // The rotation is captured only when the target is a different object, so later turns
            // of the same target leave the frame alone.
            if (m_AssignedTarget.get() != &target) {
                m_AssignedTarget = const_cast<Transform*>(&target);
                m_AssignedRotation = target.rotation();
            }
            return m_AssignedRotation;
        case eBindingMode::LockToTargetWithWorldUp:
            return Quaternion::AngleAxis(HeadingOf(target.forward(), up), up);
        case eBindingMode::LockToTargetNoRoll: {
            const Vector3 forward = target.forward();
            // With forward along `up` the cross product vanishes and no levelled rotation is
            // defined, so the target's own rotation is used.
            return Vector3::Cross(forward, up).sqrMagnitude() < 1e-8f ? target.rotation()
                                                                      : Quaternion::LookRotation(forward, up);
        }
        case eBindingMode::LockToTarget:
            return target.rotation();
        case eBindingMode::WorldSpace:
            return Quaternion::identity;
        case eBindingMode::SimpleFollowWithWorldUp:
            return Quaternion::AngleAxis(HeadingOf(targetPosition - state.RawPosition, up), up);
    }
    return Quaternion::identity;
}

void Transposer::MoveToward(CameraState& state, Vector3 desired, Quaternion frame, float deltaTime,
                            bool previousStateIsValid) const {
    state.RawPosition =
        Damper::DampInFrame(state.RawPosition, desired, frame, Vector3(m_XDamping, m_YDamping, m_ZDamping), deltaTime,
                            !previousStateIsValid);
}

void Transposer::MutateCameraState(CameraState& state, float deltaTime, bool previousStateIsValid) {
    Transform* target = FollowTarget();
    Vector3 position;
    // Leaving the state untouched makes the camera hold the pose it came in with.
    if (target == nullptr || !ReadTargetPosition(*target, position)) return;
    Quaternion frame = TargetFrame(*target, position, state, deltaTime);
    Vector3 offset = m_FollowOffset;
    if (m_BindingMode == eBindingMode::SimpleFollowWithWorldUp) {
        // Trail at the offset's horizontal distance, along the camera's own heading.
        const float distance = Vector3(offset.x, 0.0f, offset.z).magnitude();
        // An offset of (3, 2, -4) has horizontal distance 5 and becomes (0, 2, -5): the sideways
        // part counts toward the distance, not the direction.
        offset = Vector3(0.0f, offset.y, -distance);
    }
    MoveToward(state, position + frame * offset, frame, deltaTime, previousStateIsValid);
}

void Transposer::DescribeFields(FieldTable<Transposer>& f) {
    f.Field("m_BindingMode", &Transposer::m_BindingMode);
    f.Field("m_FollowOffset", &Transposer::m_FollowOffset);
    f.Field("m_XDamping", &Transposer::m_XDamping);
    f.Field("m_YDamping", &Transposer::m_YDamping);
    f.Field("m_ZDamping", &Transposer::m_ZDamping);
}

}  // namespace Engine::Rig
