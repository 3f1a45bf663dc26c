/*
 * Moves one transform towards a target's position and turns one towards a target's facing, each
 * half on its own flag and its own pair of transforms. LateUpdateController approaches the targets
 * a little each frame and carries the smoothing velocities over to the next; ForceSync jumps
 * straight to them. A half with a missing transform is skipped without disturbing the other.
 */
#include "game/stadium/sandbox/behaviours/FollowTransformController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"

namespace KOVA::WorldObjects {

// The two smoothing velocities are left out, being state that builds up from frame to frame.
void FollowTransformController::DescribeFields(Engine::FieldTable<FollowTransformController>& fields) {
    fields.Field("m_FollowPosition", &FollowTransformController::m_FollowPosition);
    fields.Field("m_TransformToMove", &FollowTransformController::m_TransformToMove);
    fields.Field("m_PositionToFollow", &FollowTransformController::m_PositionToFollow);
    fields.Field("m_PositionSmoothTime", &FollowTransformController::m_PositionSmoothTime);
    fields.Field("m_FollowRotation", &FollowTransformController::m_FollowRotation);
    fields.Field("m_TransformToRotate", &FollowTransformController::m_TransformToRotate);
    fields.Field("m_RotationToFollow", &FollowTransformController::m_RotationToFollow);
    fields.Field("m_RotationSmoothTime", &FollowTransformController::m_RotationSmoothTime);
    fields.Field("m_IsEnabled", &FollowTransformController::m_IsEnabled);
}

void FollowTransformController::LateUpdateController(float deltaTime) {
    if (!m_IsEnabled) return;
    // The sandbox's frame time, not the engine's: the follower keeps to the
    // sandbox's clock and stands still while the sandbox is paused.
    if (m_FollowPosition)
        if (Engine::Transform* toMove = m_TransformToMove.get())
            if (const Engine::Transform* target = m_PositionToFollow.get())
                toMove->setPosition(Engine::Vector3::SmoothDamp(toMove->position(), target->position(),
                                                                m_PositionVelocity, m_PositionSmoothTime,
                                                                Engine::Mathf::Infinity, deltaTime));
    // SmoothDamp updates the velocity it is given, so position and facing each need their own,
    // kept between frames. Infinity means the speed is not capped.
    if (m_FollowRotation)
        if (Engine::Transform* toRotate = m_TransformToRotate.get())
            if (const Engine::Transform* target = m_RotationToFollow.get()) {
                const Engine::Vector3 forward =
                    Engine::Vector3::SmoothDamp(toRotate->forward(), target->forward(), m_RotationVelocity,
                                                m_RotationSmoothTime, Engine::Mathf::Infinity, deltaTime);
                // The facing is smoothed as a plain vector, so it can shrink to zero on the way:
                // halfway from (0, 0, 1) to (0, 0, -1) lies (0, 0, 0). That gives no direction to
                // face, so the old rotation is kept for the frame.
                if (forward.sqrMagnitude() > 0.0f) toRotate->setForward(forward);
            }
}

// Does not look at m_IsEnabled, so callers can snap the follower before switching it on. Only the
// forward direction is taken over for rotation; a roll of the target around it is not.
void FollowTransformController::ForceSync() {
    if (m_FollowPosition)
        if (Engine::Transform* toMove = m_TransformToMove.get())
            if (const Engine::Transform* target = m_PositionToFollow.get()) toMove->setPosition(target->position());
    if (m_FollowRotation)
        if (Engine::Transform* toRotate = m_TransformToRotate.get())
            if (const Engine::Transform* target = m_RotationToFollow.get()) toRotate->setForward(target->forward());
}

}  // namespace KOVA::WorldObjects
