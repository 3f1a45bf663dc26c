/*
 * Works out how long a modifier lasts and how strongly its boost raises the maximum velocity at a
 * given moment. Phases that add up to more than 0 seconds make it a boost, and their sum then
 * takes the place of m_Duration. GetMaxVelocityMultiplier turns a ratio of that sum into a time,
 * finds the phase holding it and blends between 1 and the target multiplier.
 */
#include "game/vehicles/StatsModifiers.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void StatsModifiers::DescribeFields(Engine::FieldTable<StatsModifiers>& f) {
    using M = StatsModifiers;
    f.Field("m_AccelerationDifference", &M::m_AccelerationDifference);
    f.Field("m_VelocityDifference", &M::m_VelocityDifference);
    f.Field("m_TrackFrictionOverride", &M::m_TrackFrictionOverride);
    f.Field("m_ClearOnVehicleCrash", &M::m_ClearOnVehicleCrash);
    f.Field("m_AffectedEdges", &M::m_AffectedEdges);
    f.Field("m_Invulnerable", &M::m_Invulnerable);
    f.Field("m_AppliedVelocity", &M::m_AppliedVelocity);
    f.Field("m_AbsoluteVelocity", &M::m_AbsoluteVelocity);
    f.Field("m_AutoHandleDuration", &M::m_AutoHandleDuration);
    f.Field("m_Duration", &M::m_Duration);
    f.Field("m_DifferenceApplyMultiplierCurve", &M::m_DifferenceApplyMultiplierCurve);
    f.Field("m_Distance", &M::m_Distance);
    f.Field("m_MaxVelocityMultiplier", &M::m_MaxVelocityMultiplier);
    f.Field("m_BoostAccelerationDuration", &M::m_BoostAccelerationDuration);
    f.Field("m_BoostAccelerationCurve", &M::m_BoostAccelerationCurve);
    f.Field("m_BoostTopSpeedDuration", &M::m_BoostTopSpeedDuration);
    f.Field("m_BoostTopSpeedCurve", &M::m_BoostTopSpeedCurve);
    f.Field("m_BoostDecelerationDuration", &M::m_BoostDecelerationDuration);
    f.Field("m_BoostDecelerationCurve", &M::m_BoostDecelerationCurve);
    f.Field("m_MaxVelocityMultiplierRatio", &M::m_MaxVelocityMultiplierRatio);
}

float StatsModifiers::BoostDuration() {
    return m_BoostAccelerationDuration + std::max(m_BoostTopSpeedDuration, 0.0f) + m_BoostDecelerationDuration;
}

// With 2 seconds of top speed and 1 of deceleration, a value of 5 leaves 2 for acceleration.
void StatsModifiers::SetBoostDuration(float value) {
    m_BoostAccelerationDuration = value - (m_BoostDecelerationDuration + std::max(m_BoostTopSpeedDuration, 0.0f));
}

float StatsModifiers::Duration() {
    const float boost = BoostDuration();
    return boost > 0.0f ? boost : m_Duration;
}

bool StatsModifiers::AffectsEdge(eVehicleEdgeType edge) const {
    return std::find(m_AffectedEdges.begin(), m_AffectedEdges.end(), edge) != m_AffectedEdges.end();
}

float StatsModifiers::GetMaxVelocityMultiplier(float ratio) {
    // A multiplier of 2 with a ratio of 0.5 gives a target of 1.5.
    const float target = m_MaxVelocityMultiplierRatio >= 0.0f
                             ? (m_MaxVelocityMultiplier - 1.0f) * m_MaxVelocityMultiplierRatio + 1.0f
                             : m_MaxVelocityMultiplier;
    if (target == 1.0f || !IsBoost()) return 1.0f;
    // For phases of 1, 2 and 1 seconds, a ratio of 0.125 is 0.5 seconds, halfway through
    // acceleration; without a curve, a target of 2 then yields 1.5.
    const float time = BoostDuration() * ratio;
    struct Phase {
        float duration;
        const Engine::AnimationCurve* curve;
        int kind;  // 0 acceleration, 1 top speed, 2 deceleration
    };
    const Phase phases[] = {{m_BoostAccelerationDuration, &m_BoostAccelerationCurve, 0},
                            {m_BoostTopSpeedDuration, &m_BoostTopSpeedCurve, 1},
                            {m_BoostDecelerationDuration, &m_BoostDecelerationCurve, 2}};
    float start = 0.0f;
    for (const Phase& phase : phases) {
        // Skipping phases without length avoids dividing by 0 and passes over the negative top
        // speed of a held boost.
        if (phase.duration <= 0.0f) continue;
        const float end = start + phase.duration;
        if (time >= start && time <= end) {
            const float u = (time - start) / phase.duration;
            float f = phase.kind == 0 ? u : phase.kind == 1 ? 1.0f : 1.0f - u;
            // A curve needs at least two keys to replace the default ramp up, constant 1 or ramp
            // down. The clamp below keeps the result between 1 and the target.
            if (phase.curve->length() > 1) f = phase.curve->Evaluate(u);
            return (target - 1.0f) * std::clamp(f, 0.0f, 1.0f) + 1.0f;
        }
        start = end;
    }
    return target;
}

}  // namespace Tamsel::Racing
