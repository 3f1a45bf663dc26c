// A truck's driving stats: its default speed, and the curves, intensities
// and durations of its boosts and slowdowns. Another type than the game's
// vehicle stats modifiers.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"

namespace KOVA::Characters {

// Holds tuning values and no behaviour: content fills the members through DescribeFields, and
// driving code reads them through the accessors. Curves are handed out by reference, so a caller
// must not keep one beyond the asset's life. The members are public, so a write to one changes the
// values for every user of the same asset.
class StatsModifiers : public Engine::DataAsset {
public:
    float DefaultSpeed() const { return m_DefaultSpeed; }
    const Engine::AnimationCurve& AccelerationCurve() const { return m_AccelerationCurve; }
    const Engine::AnimationCurve& AccelerationCurveWhenHasTarget() const { return m_AccelerationCurveWhenHasTarget; }
    float BoostIntensity() const { return m_BoostIntensity; }
    float BoostDuration() const { return m_BoostDuration; }
    float BoostStartVelocity() const { return m_BoostStartVelocity; }
    float SpeedTrailTriggerThreshold() const { return m_SpeedTrailTriggerThreshold; }
    const Engine::AnimationCurve& DecelerationCurve() const { return m_DecelerationCurve; }
    float SlowdownIntensity() const { return m_SlowdownIntensity; }
    float SlowdownDuration() const { return m_SlowdownDuration; }

    float m_DefaultSpeed = 0.0f;
    Engine::AnimationCurve m_AccelerationCurve;
    Engine::AnimationCurve m_AccelerationCurveWhenHasTarget;
    float m_BoostIntensity = 0.0f;
    float m_BoostDuration = 0.0f;
    // The one number that does not start at 0: an asset that leaves this field out gets 10, while
    // the other numeric stats stay at zero.
    float m_BoostStartVelocity = 10.0f;
    float m_SpeedTrailTriggerThreshold = 0.0f;
    Engine::AnimationCurve m_DecelerationCurve;
    float m_SlowdownIntensity = 0.0f;
    float m_SlowdownDuration = 0.0f;

    static void DescribeFields(Engine::FieldTable<StatsModifiers>& fields);
};

}  // namespace KOVA::Characters
