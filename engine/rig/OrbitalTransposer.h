// A transposer whose offset turns about the up direction by a heading: the
// heading's base (the target's forward, the world's forward, or the direction
// the target moves in) plus a bias, plus the value of an input axis that the
// game (or a player) drives. Damping is the transposer's.
#pragma once

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/rig/Transposer.h"

namespace Engine::Rig {

/// The heading's base: the direction of the target's motion (PositionDelta
/// per frame, Velocity smoothed), the target's forward, or the world's forward.
#define eHeadingDefinition_LIST(X) X(PositionDelta, 0) X(Velocity, 1) X(TargetForward, 2) X(WorldForward, 3)
ENGINE_ENUM(eHeadingDefinition, int, eHeadingDefinition_LIST)

struct OrbitalHeading {
    eHeadingDefinition m_Definition = eHeadingDefinition::TargetForward;
    int m_VelocityFilterStrength = 4;  // frames of smoothing of the Velocity base
    float m_Bias = 0.0f;               // degrees added to the base

    static void DescribeFields(FieldTable<OrbitalHeading>& fields);
};

/// An input axis: its value moves by the input times the maximum speed
/// (degrees a second), wrapping (or clamped) to its range.
struct AxisState {
    float Value = 0.0f;
    float m_MaxSpeed = 300.0f;
    float m_InputAxisValue = 0.0f;
    float m_MinValue = -180.0f;
    float m_MaxValue = 180.0f;
    bool m_Wrap = true;

    void Update(float deltaTime);

    static void DescribeFields(FieldTable<AxisState>& fields);
};

class OrbitalTransposer : public Transposer {
public:
    OrbitalHeading m_Heading;
    AxisState m_XAxis;

    /// The heading the offset turns by now, in degrees.
    float Heading() const { return m_LastHeading; }

    static void DescribeFields(FieldTable<OrbitalTransposer>& fields);

protected:
    Quaternion TargetFrame(const Transform& target, Vector3 targetPosition, const CameraState& state,
                           float deltaTime) override;

private:
    Vector3 m_PreviousTargetPosition;
    bool m_HasPrevious = false;
    Vector3 m_SmoothedDelta;
    float m_BaseHeading = 0.0f;
    float m_LastHeading = 0.0f;
};

}  // namespace Engine::Rig
