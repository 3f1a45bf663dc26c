// The settings of a scalable particle system: the emission rates and bursts,
// or the start size (single or per axis), scaled by a factor over a range.
#pragma once

#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/types/MinMax.h"
#include "game/rendering/ScalableParticleSystem.h"

namespace Tamsel::Racing {

class EmissionIntensity : public ScalableParticleSystem::ParticleIntensity {
public:
    void Initialize(Engine::ParticleSystem* particleSystem) override;
    /// Rates over time and distance, and each burst's counts: k x the
    /// captured ones, the counts truncated into 0..65535.
    void UpdateIntensity(Engine::ParticleSystem* particleSystem, float intensity) override;

    void SetMultiplier(Types::MinMaxFloat multiplier) { m_Multiplier = multiplier; }
    const std::vector<Engine::Burst>& ReferenceBursts() const { return m_ReferenceBursts; }

    static void DescribeFields(Engine::FieldTable<EmissionIntensity>& fields);

private:
    Types::MinMaxFloat m_Multiplier{1.0f, 2.0f};  // the factor's range
    sMinMaxValues m_TimeDefaults;
    sMinMaxValues m_DistanceDefaults;
    std::vector<Engine::Burst> m_Bursts;           // edited and written back
    std::vector<Engine::Burst> m_ReferenceBursts;  // the authored bursts
};

class StartSizeIntensity : public ScalableParticleSystem::ParticleIntensity {
public:
    void Initialize(Engine::ParticleSystem* particleSystem) override;
    void UpdateIntensity(Engine::ParticleSystem* particleSystem, float intensity) override;

    void SetMultiplier(Types::MinMaxFloat multiplier) { m_Multiplier = multiplier; }

    static void DescribeFields(Engine::FieldTable<StartSizeIntensity>& fields);

private:
    Types::MinMaxFloat m_Multiplier{1.0f, 2.0f};
    sMinMaxValues m_StartSizeDefaults;
    sMinMaxValues m_StartSizeXDefaults;
    sMinMaxValues m_StartSizeYDefaults;
    sMinMaxValues m_StartSizeZDefaults;
};

}  // namespace Tamsel::Racing
