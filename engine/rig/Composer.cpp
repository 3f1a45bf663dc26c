/*
 * Turns the camera toward a point by comparing two pairs of angles: where the point lies relative
 * to the current view, and where the chosen screen position lies. AimPoint finds the point and
 * remembers it for the next look-ahead; Compose turns the difference into a heading and a pitch
 * step through the damper's zones and rebuilds the orientation. The two are separate so that a
 * derived aim can move the camera between them.
 */
#include "engine/rig/Composer.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/rig/Damper.h"
#include "engine/rig/Transposer.h"

namespace Engine::Rig {

namespace {

/// Pitch above the plane normal to `up`, in degrees.
float PitchOf(Vector3 direction, Vector3 up) {
    // Rounding can push the dot product of unit vectors just past 1, where asin would give NaN.
    const float d = Mathf::Clamp(Vector3::Dot(direction.normalized(), up), -1.0f, 1.0f);
    return std::asin(d) * Mathf::Rad2Deg;
}

// Rebuilds a direction from heading and pitch. Heading 0 must be the same zero HeadingOf uses,
// since Compose feeds its result back in here. The right axis stands in when forward is parallel
// to up and its projection vanishes.
Vector3 DirectionOf(float heading, float pitch, Vector3 up) {
    Vector3 reference = Vector3::ProjectOnPlane(Vector3::forward, up);
    if (reference.sqrMagnitude() < 1e-8f) reference = Vector3::ProjectOnPlane(Vector3::right, up);
    const Vector3 flat = Quaternion::AngleAxis(heading, up) * reference.normalized();
    const float p = pitch * Mathf::Deg2Rad;
    return flat * std::cos(p) + up * std::sin(p);
}

/// The angle (degrees) off the view axis of a screen offset `s` (-1..1 of the half screen).
float ScreenAngle(float s, float halfTan) { return std::atan(s * halfTan) * Mathf::Rad2Deg; }

}  // namespace

bool Composer::AimPoint(const CameraState& state, float deltaTime, bool previousStateIsValid, Vector3& point) {
    if (!state.HasLookAt) return false;
    point = state.ReferenceLookAt;
    if (Transform* target = LookAtTarget()) point = point + target->rotation() * m_TrackedObjectOffset;
    const Vector3 current = point;
    // Extrapolates the last step: a point that moved 0.1 in a 0.02 second frame, with a look-ahead
    // of 0.2, is aimed at 1 unit further on. It is skipped when the previous point is not valid or
    // no time has passed, which also avoids dividing by zero.
    if (m_LookaheadTime > 0.0f && previousStateIsValid && deltaTime > 0.0f)
        point = point + (current - m_PreviousPoint) * (m_LookaheadTime / deltaTime);
    // Stores the point without look-ahead; storing the predicted one would feed the prediction
    // into the next step.
    m_PreviousPoint = current;
    return true;
}

void Composer::Compose(CameraState& state, Vector3 point, float deltaTime, bool previousStateIsValid) {
    m_TrackedPoint = point;
    const Vector3 toPoint = point - state.RawPosition;
    // A point on top of the camera gives no direction, so the orientation is left alone.
    if (toPoint.sqrMagnitude() < 1e-8f) return;
    const Vector3 up = state.ReferenceUp.normalized();

    // An orthographic view has no angle to its edges, so the screen angles all become 0 and the
    // camera aims straight at the point.
    const float halfTanV = state.Lens.Orthographic ? 0.0f : std::tan(state.Lens.FieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfTanH = halfTanV * state.Lens.Aspect;

    const Vector3 forward = state.RawOrientation * Vector3::forward;
    const float cameraHeading = HeadingOf(forward, up);
    const float cameraPitch = PitchOf(forward, up);
    // DeltaAngle takes the short way round: from heading 170 to -170 is a turn of 20, not -340.
    const float relHeading = Mathf::DeltaAngle(cameraHeading, HeadingOf(toPoint, up));
    const float relPitch = PitchOf(toPoint, up) - cameraPitch;

    const float wantX = ScreenAngle((m_ScreenX - 0.5f) * 2.0f, halfTanH);
    // Screen y runs down while pitch runs up, hence the swapped subtraction. With a 60 degree view
    // and screen y 0.25, the point belongs about 16.1 degrees above the axis.
    const float wantY = ScreenAngle((0.5f - m_ScreenY) * 2.0f, halfTanV);
    const bool snap = !previousStateIsValid;
    // A width given as a fraction of the whole screen equals the half extent as a fraction of the
    // half screen, so it goes in without halving.
    const float turnX = Damper::ZoneMove(relHeading - wantX, ScreenAngle(m_DeadZoneWidth, halfTanH),
                                         ScreenAngle(m_SoftZoneWidth, halfTanH), m_HorizontalDamping, deltaTime, snap);
    const float turnY = Damper::ZoneMove(relPitch - wantY, ScreenAngle(m_DeadZoneHeight, halfTanV),
                                         ScreenAngle(m_SoftZoneHeight, halfTanV), m_VerticalDamping, deltaTime, snap);
    // Stops short of straight up or down, where the look direction would line up with the up
    // vector and leave the roll undefined.
    const float pitch = Mathf::Clamp(cameraPitch + turnY, -89.9f, 89.9f);
    state.RawOrientation = Quaternion::LookRotation(DirectionOf(cameraHeading + turnX, pitch, up), up);
}

void Composer::MutateCameraState(CameraState& state, float deltaTime, bool previousStateIsValid) {
    Vector3 point;
    if (AimPoint(state, deltaTime, previousStateIsValid, point)) Compose(state, point, deltaTime, previousStateIsValid);
}

void Composer::DescribeFields(FieldTable<Composer>& f) {
    f.Field("m_TrackedObjectOffset", &Composer::m_TrackedObjectOffset);
    f.Field("m_LookaheadTime", &Composer::m_LookaheadTime);
    f.Field("m_HorizontalDamping", &Composer::m_HorizontalDamping);
    f.Field("m_VerticalDamping", &Composer::m_VerticalDamping);
    f.Field("m_ScreenX", &Composer::m_ScreenX);
    f.Field("m_ScreenY", &Composer::m_ScreenY);
    f.Field("m_DeadZoneWidth", &Composer::m_DeadZoneWidth);
    f.Field("m_DeadZoneHeight", &Composer::m_DeadZoneHeight);
    f.Field("m_SoftZoneWidth", &Composer::m_SoftZoneWidth);
    f.Field("m_SoftZoneHeight", &Composer::m_SoftZoneHeight);
}

}  // namespace Engine::Rig
