/*
 * Turns an impulse's age and a listener's distance into two separate strengths, each between 0 and
 * 1, which ImpulseManager multiplies together. Neither calculation keeps state, so the same fields
 * and arguments give the same answer on each call. Negative times and a negative impact radius
 * count as 0 throughout.
 */
#include "engine/rig/ImpulseDefinition.h"

#include <cmath>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"

namespace Engine::Rig {

namespace {

// Smoothstep: the slope is zero at both ends, so fades start and stop without a jerk. An input of
// 0.25 gives 0.0625 * 2.5 = 0.15625.
float Smooth(float t) {
    t = Mathf::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float ImpulseEnvelope::Duration() const {
    return Mathf::Max(m_AttackTime, 0.0f) + Mathf::Max(m_SustainTime, 0.0f) + Mathf::Max(m_DecayTime, 0.0f);
}

float ImpulseEnvelope::Value(float time) const {
    const float attack = Mathf::Max(m_AttackTime, 0.0f);
    const float sustain = Mathf::Max(m_SustainTime, 0.0f);
    const float decay = Mathf::Max(m_DecayTime, 0.0f);
    if (time < 0.0f || time > attack + sustain + decay) return 0.0f;
    // With no attack this test fails for every time that gets here, so the division by zero never
    // happens.
    if (time < attack) return Smooth(time / attack);
    if (time <= attack + sustain) return 1.0f;
    // With the default times, an age of 0.55 is 0.35 into a decay of 0.7, which gives 1 -
    // Smooth(0.5) = 0.5.
    return decay > 0.0f ? 1.0f - Smooth((time - attack - sustain) / decay) : 0.0f;
}

void ImpulseEnvelope::DescribeFields(FieldTable<ImpulseEnvelope>& f) {
    f.Field("m_AttackTime", &ImpulseEnvelope::m_AttackTime);
    f.Field("m_SustainTime", &ImpulseEnvelope::m_SustainTime);
    f.Field("m_DecayTime", &ImpulseEnvelope::m_DecayTime);
}

float ImpulseDefinition::DistanceFactor(float distance) const {
    const float beyond = distance - Mathf::Max(m_ImpactRadius, 0.0f);
    if (beyond <= 0.0f) return 1.0f;
    // Without a positive dissipation distance the impulse stops dead at the radius; the negated
    // test also catches NaN before the division.
    if (!(m_DissipationDistance > 0.0f)) return 0.0f;
    const float t = beyond / m_DissipationDistance;
    switch (m_DissipationMode) {
        case eDissipationMode::LinearDecay:
            return Mathf::Clamp01(1.0f - t);
        case eDissipationMode::SoftDecay:
            return 1.0f - Smooth(t);
        case eDissipationMode::ExponentialDecay:
            // The exponential alone would still be about 0.05 at t = 1, so the factor (1 - t)
            // brings it down to exactly 0 there. At t = 0.5 the result is about 0.223 * 0.5 =
            // 0.11.
            return t >= 1.0f ? 0.0f : std::exp(-3.0f * t) * (1.0f - t);
    }
    return 0.0f;
}

void ImpulseDefinition::DescribeFields(FieldTable<ImpulseDefinition>& f) {
    f.Field("m_ImpulseChannel", &ImpulseDefinition::m_ImpulseChannel);
    f.Field("m_AmplitudeGain", &ImpulseDefinition::m_AmplitudeGain);
    f.Field("m_FrequencyGain", &ImpulseDefinition::m_FrequencyGain);
    f.Field("m_TimeEnvelope", &ImpulseDefinition::m_TimeEnvelope);
    f.Field("m_ImpactRadius", &ImpulseDefinition::m_ImpactRadius);
    f.Field("m_DissipationMode", &ImpulseDefinition::m_DissipationMode);
    f.Field("m_DissipationDistance", &ImpulseDefinition::m_DissipationDistance);
}

}  // namespace Engine::Rig
