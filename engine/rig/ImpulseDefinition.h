// What an impulse (a camera shake) is: the channels it is heard on (a mask,
// channel n being bit 1 << n), the gains on its amplitude and on its noise's
// frequency, its time envelope (attack, sustain, decay, seconds), and how it
// fades with distance: full strength within the impact radius, then down to
// nothing over the dissipation distance (linearly, smoothly or
// exponentially).
#pragma once

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine::Rig {

#define eDissipationMode_LIST(X) X(LinearDecay, 0) X(SoftDecay, 1) X(ExponentialDecay, 2)
ENGINE_ENUM(eDissipationMode, int, eDissipationMode_LIST)

struct ImpulseEnvelope {
    float m_AttackTime = 0.0f;   // seconds to rise to full strength
    float m_SustainTime = 0.2f;  // seconds at full strength
    float m_DecayTime = 0.7f;    // seconds to fade out

    float Duration() const;
    /// The strength (0..1) at a time since the impulse started.
    float Value(float time) const;

    static void DescribeFields(FieldTable<ImpulseEnvelope>& fields);
};

struct ImpulseDefinition {
    int m_ImpulseChannel = 1;  // channel mask
    float m_AmplitudeGain = 1.0f;
    float m_FrequencyGain = 1.0f;
    ImpulseEnvelope m_TimeEnvelope;
    float m_ImpactRadius = 100.0f;
    eDissipationMode m_DissipationMode = eDissipationMode::ExponentialDecay;
    float m_DissipationDistance = 1000.0f;

    /// The strength (0..1) at a distance from the impact.
    float DistanceFactor(float distance) const;

    static void DescribeFields(FieldTable<ImpulseDefinition>& fields);
};

}  // namespace Engine::Rig
