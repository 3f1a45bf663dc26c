// A car's steering feel (a data asset): the response curves of the control
// schemes, the turn acceleration, the maximum velocity by turn rate, the
// curves of the body, wheels and camera by turn rate, and the slow-down
// modifier the car gets while it scrapes a guardrail.
#pragma once

#include <memory>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "framework/core/types/MinMax.h"

namespace Tamsel::Racing {

class VehicleRaceInputData : public Engine::DataAsset {
public:
    static constexpr float SCREEN_INPUT_RANGE_MIN = 0.1f;
    static constexpr float SCREEN_INPUT_RANGE_MAX = 0.9f;
    static inline bool s_ShowDebugInputVisuals = false;
    static inline float s_ScreenInputRange = 0.2f;

    Engine::AnimationCurve m_SteeringCurve;         // the finger scheme's response
    Engine::AnimationCurve m_EdgeTapSteeringCurve;  // the edge-tap scheme's response
    float m_EdgeTapMaxHeldTime = 0.7f;              // seconds
    float m_EdgeTapGracePeriod = 0.15f;             // seconds
    float m_RotationAcceleration = 270.0f;          // degrees per second per second
    Engine::AnimationCurve m_VelocityByRotation;    // maximum velocity factor by normalised turn rate
    Engine::AnimationCurve m_RotationSpeedToDriftAngle;
    float m_DriftMaxAngularSpeed = 60.0f;       // degrees per second, the drift swing outward
    float m_DriftResetMaxAngularSpeed = 80.0f;  // degrees per second, the drift swing back
    bool m_InverseCarShellAnimation = false;    // read by nothing
    Engine::AnimationCurve m_RotationSpeedToCarShellAnimation;
    Engine::AnimationCurve m_RotationSpeedToCameraTilt;
    Types::MinMaxFloat m_WheelYRotationRange{0.0f, 0.0f};  // front wheels' yaw at full turn (negative, positive)
    Engine::AnimationCurve m_RotationSpeedToWheelRotation;
    float m_BoundsCorrectionSmoothDampTime = 0.35f;  // read by nothing
    /// Added while the car is outside the road's width: a StatsModifiers asset (the vehicles read it).
    std::shared_ptr<Engine::DataAsset> m_GuardrailSlowdownModifier;

    static void DescribeFields(Engine::FieldTable<VehicleRaceInputData>& f);
};

}  // namespace Tamsel::Racing
