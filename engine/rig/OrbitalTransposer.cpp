/*
 * Computes the rotation that turns the camera's offset around its target. Each call to TargetFrame
 * advances the input axis, finds a base heading, adds bias and axis value, and returns the sum as
 * a rotation about the up direction. The motion-based headings depend on the target position
 * remembered from the call before, so TargetFrame carries state from frame to frame.
 */
#include "engine/rig/OrbitalTransposer.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"

namespace Engine::Rig {

void OrbitalHeading::DescribeFields(FieldTable<OrbitalHeading>& f) {
    f.Field("m_Definition", &OrbitalHeading::m_Definition);
    f.Field("m_VelocityFilterStrength", &OrbitalHeading::m_VelocityFilterStrength);
    f.Field("m_Bias", &OrbitalHeading::m_Bias);
}

void AxisState::Update(float deltaTime) {
    // A bad input value or a step without time leaves the axis as it was, without wrapping or
    // clamping it.
    if (!std::isfinite(m_InputAxisValue) || deltaTime <= 0.0f) return;
    Value += m_InputAxisValue * m_MaxSpeed * deltaTime;
    const float range = m_MaxValue - m_MinValue;
    // With the default range, 170 plus 300 * 0.1 gives 200, which wraps to -180 + Repeat(380, 360)
    // = -160. An empty range cannot wrap, so it is clamped instead.
    if (m_Wrap && range > 0.0f)
        Value = m_MinValue + Mathf::Repeat(Value - m_MinValue, range);
    else
        Value = Mathf::Clamp(Value, m_MinValue, m_MaxValue);
}

void AxisState::DescribeFields(FieldTable<AxisState>& f) {
    f.Field("Value", &AxisState::Value);
    f.Field("m_MaxSpeed", &AxisState::m_MaxSpeed);
    f.Field("m_InputAxisValue", &AxisState::m_InputAxisValue);
    f.Field("m_MinValue", &AxisState::m_MinValue);
    f.Field("m_MaxValue", &AxisState::m_MaxValue);
    f.Field("m_Wrap", &AxisState::m_Wrap);
}

Quaternion OrbitalTransposer::TargetFrame(const Transform& target, Vector3 targetPosition, const CameraState& state,
                                          float deltaTime) {
    const Vector3 up = state.ReferenceUp;
    // Runs before the heading is summed, so this frame's input already shows in the result.
    m_XAxis.Update(deltaTime);
    switch (m_Heading.m_Definition) {
        case eHeadingDefinition::TargetForward:
            m_BaseHeading = HeadingOf(target.forward(), up);
            break;
        case eHeadingDefinition::WorldForward:
            m_BaseHeading = 0.0f;
            break;
        case eHeadingDefinition::PositionDelta:
        case eHeadingDefinition::Velocity: {
            // The first call has no earlier position to compare with, so the base heading keeps
            // its current value.
            if (m_HasPrevious) {
                // Motion along the up direction is removed, so a jumping or falling target does
                // not turn the camera.
                const Vector3 delta = Vector3::ProjectOnPlane(targetPosition - m_PreviousTargetPosition, up);
                // The share of the old motion that is kept. The default strength of 4 keeps 4/5
                // and takes 1/5 from the new frame; PositionDelta keeps nothing and follows the
                // latest movement alone.
                const float keep =
                    m_Heading.m_Definition == eHeadingDefinition::Velocity
                        ? Mathf::Clamp(static_cast<float>(m_Heading.m_VelocityFilterStrength), 0.0f, 50.0f) /
                              (1.0f + static_cast<float>(m_Heading.m_VelocityFilterStrength))
                        : 0.0f;
                m_SmoothedDelta = m_SmoothedDelta * keep + delta * (1.0f - keep);
                // A target standing still keeps the last heading.
                if (m_SmoothedDelta.sqrMagnitude() > 1e-8f) m_BaseHeading = HeadingOf(m_SmoothedDelta, up);
            }
            break;
        }
    }
    // Stored for every definition, so switching to a motion-based one at run time compares with
    // the last call's position and not an old one.
    m_PreviousTargetPosition = targetPosition;
    m_HasPrevious = true;
    // All three parts are in degrees: a base of 90, a bias of 10 and an axis value of -30 give 70.
    // The sum is not wrapped, so Heading() can return values beyond 180.
    m_LastHeading = m_BaseHeading + m_Heading.m_Bias + m_XAxis.Value;
    return Quaternion::AngleAxis(m_LastHeading, up);
}

void OrbitalTransposer::DescribeFields(FieldTable<OrbitalTransposer>& f) {
    f.Field("m_Heading", &OrbitalTransposer::m_Heading);
    f.Field("m_XAxis", &OrbitalTransposer::m_XAxis);
}

}  // namespace Engine::Rig
