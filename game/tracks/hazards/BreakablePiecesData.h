// How a breakable object's fragments fly: gravity, the push of the impact and
// how long it lasts, the spin, and whether and how fast they shrink away.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

/// The tuning every fragment of a breakable shares.
class BreakablePiecesData : public Engine::DataAsset {
public:
    float Gravity() const { return m_Gravity; }
    float MaxImpactForceMagnitude() const { return m_MaxImpactForceMagnitude; }
    float ImpactForceSourceForwardAdjustmentRatio() const { return m_ImpactForceSourceForwardAdjustmentRatio; }
    float AccelerationDuration() const { return m_AccelerationDuration; }
    float RotationAccelerationMultiplier() const { return m_RotationAccelerationMultiplier; }
    float RotationAccelerationDuration() const { return m_RotationAccelerationDuration; }
    bool WillScaleDown() const { return m_WillScaleDown; }
    float ScalingDuration() const { return m_ScalingDuration; }

    static void DescribeFields(Engine::FieldTable<BreakablePiecesData>& f);

    float m_Gravity = -9.8f;
    float m_MaxImpactForceMagnitude = 0.0f;
    float m_ImpactForceSourceForwardAdjustmentRatio = 0.0f;
    float m_AccelerationDuration = 1.0f;  // seconds the push lasts
    float m_RotationAccelerationMultiplier = 1.0f;
    float m_RotationAccelerationDuration = 1.0f;  // seconds the spin speeds up
    bool m_WillScaleDown = false;
    float m_ScalingDuration = 1.0f;  // seconds to shrink to nothing
};

}  // namespace Tamsel::Racing
