/*
 * Slides the camera so its follow target lands at a chosen screen point and depth, leaving the
 * rotation untouched. The target's position is first pushed ahead by its smoothed velocity, then
 * expressed in the camera's frame and compared with the wanted place there. The difference goes
 * through the damper's zones one axis at a time, and the resulting move is turned back into world
 * space. The previous target position and velocity carry over between updates and restart when the
 * previous state is not valid.
 */
#include "engine/rig/FramingTransposer.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/rig/Damper.h"

namespace Engine::Rig {

Vector3 FramingTransposer::PredictedPosition(Vector3 position, float deltaTime, bool previousStateIsValid) {
    if (!previousStateIsValid) {
        // Without this reset, the velocity from before a cut would throw the prediction off after
        // it.
        m_SmoothedVelocity = Vector3::zero;
    } else if (deltaTime > 0.0f) {
        // A target that moved 0.3 in a 0.02 second frame has a velocity of 15; once smoothing has
        // caught up, a look-ahead of 0.2 places it 3 units further on.
        const Vector3 velocity = (position - m_PreviousTargetPosition) / deltaTime;
        m_SmoothedVelocity = m_SmoothedVelocity + Damper::Damp(velocity - m_SmoothedVelocity,
                                                               Vector3::one * m_LookaheadSmoothing, deltaTime);
    }
    m_PreviousTargetPosition = position;
    // Returns after the velocity has been updated, so turning look-ahead on later starts from a
    // current value.
    if (m_LookaheadTime <= 0.0f) return position;
    Vector3 ahead = m_SmoothedVelocity * m_LookaheadTime;
    if (m_LookaheadIgnoreY) ahead.y = 0.0f;
    return position + ahead;
}

void FramingTransposer::MutateCameraState(CameraState& state, float deltaTime, bool previousStateIsValid) {
    Transform* target = FollowTarget();
    Vector3 position;
    if (target == nullptr || !ReadTargetPosition(*target, position)) return;
    position = PredictedPosition(position, deltaTime, previousStateIsValid);

    // The floor keeps the plane in front of the camera and its size above zero in a perspective
    // view.
    const float distance = Mathf::Max(m_CameraDistance, 0.001f);
    // Half the view's height in world units at the camera distance: about 5.77 for a 60 degree
    // view at 10. An orthographic size is already that half height.
    const float halfHeight = state.Lens.Orthographic
                                 ? state.Lens.OrthographicSize
                                 : distance * std::tan(state.Lens.FieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * state.Lens.Aspect;

    // Where the target is, and where it should be, in the camera's frame.
    const Quaternion rotation = state.RawOrientation;
    const Vector3 local = Quaternion::Inverse(rotation) * (position - state.RawPosition);
    // Screen y runs down and the camera's y up, so the subtraction is reversed. With the half
    // height of 5.77 and screen y 0.25, the target belongs about 2.89 above the view axis.
    const Vector3 wanted((m_ScreenX - 0.5f) * 2.0f * halfWidth, (0.5f - m_ScreenY) * 2.0f * halfHeight, distance);
    // A positive x means the target is too far right, and moving the camera right by that amount
    // cures it, so the error serves directly as the move.
    const Vector3 error = local - wanted;

    const bool snap = !previousStateIsValid;
    // Widths and heights are fractions of the full screen, so times the half size they give half
    // extents. The dead depth is a full length in world units and is halved. Depth has an infinite
    // soft zone, so past its dead zone it is always damped unless snapping.
    const Vector3 move(Damper::ZoneMove(error.x, m_DeadZoneWidth * halfWidth, m_SoftZoneWidth * halfWidth, m_XDamping,
                                        deltaTime, snap),
                       Damper::ZoneMove(error.y, m_DeadZoneHeight * halfHeight, m_SoftZoneHeight * halfHeight,
                                        m_YDamping, deltaTime, snap),
                       Damper::ZoneMove(error.z, m_DeadZoneDepth * 0.5f, Mathf::Infinity, m_ZDamping, deltaTime, snap));
    state.RawPosition = state.RawPosition + rotation * move;
}

// The velocity and previous position are left out, since they are rebuilt while running.
void FramingTransposer::DescribeFields(FieldTable<FramingTransposer>& f) {
    f.Field("m_LookaheadTime", &FramingTransposer::m_LookaheadTime);
    f.Field("m_LookaheadSmoothing", &FramingTransposer::m_LookaheadSmoothing);
    f.Field("m_LookaheadIgnoreY", &FramingTransposer::m_LookaheadIgnoreY);
    f.Field("m_XDamping", &FramingTransposer::m_XDamping);
    f.Field("m_YDamping", &FramingTransposer::m_YDamping);
    f.Field("m_ZDamping", &FramingTransposer::m_ZDamping);
    f.Field("m_ScreenX", &FramingTransposer::m_ScreenX);
    f.Field("m_ScreenY", &FramingTransposer::m_ScreenY);
    f.Field("m_CameraDistance", &FramingTransposer::m_CameraDistance);
    f.Field("m_DeadZoneWidth", &FramingTransposer::m_DeadZoneWidth);
    f.Field("m_DeadZoneHeight", &FramingTransposer::m_DeadZoneHeight);
    f.Field("m_DeadZoneDepth", &FramingTransposer::m_DeadZoneDepth);
    f.Field("m_SoftZoneWidth", &FramingTransposer::m_SoftZoneWidth);
    f.Field("m_SoftZoneHeight", &FramingTransposer::m_SoftZoneHeight);
}

}  // namespace Engine::Rig
