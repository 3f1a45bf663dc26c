/*
 * Captures a particle system's authored emission and start size, then rewrites them as multiples
 * of that capture whenever the intensity changes. ScalableParticleSystem passes each call on to
 * its list of settings, and each setting turns the intensity into its own factor. Initialize has
 * to come before the first update, because a setting that has captured nothing ignores updates.
 */
#include "game/rendering/ScalableParticleSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"
#include "game/rendering/ParticleIntensities.h"

namespace Tamsel::Racing {

namespace {

/// A burst count scaled and truncated toward zero into the 16-bit range,
/// so a large factor never wraps round.
float ScaledCount(float count, float k) {
    // Clamping comes before the cast because converting a float outside the 16-bit range is
    // undefined in C++. A count of 30 at 1.25 gives 37.5 and so 37; 40000 at 2 gives 80000 and is
    // held at 65535; a negative product becomes 0.
    const float scaled = std::clamp(count * k, 0.0f, 65535.0f);
    return static_cast<float>(static_cast<std::uint16_t>(scaled));
}

}  // namespace

ScalableParticleSystem::ParticleIntensity::sMinMaxValues::sMinMaxValues(const Engine::MinMaxCurve& curve)
    : ConstantMin(curve.constantMin), ConstantMax(curve.constantMax), Multiplier(curve.curveMultiplier) {}

// Reads the captured values, never the curve's current ones, so repeated calls do not compound: a
// captured 10 scaled by 1.5 and then by 2 ends at 20, not 30.
void ScalableParticleSystem::ParticleIntensity::sMinMaxValues::ApplyScaled(Engine::MinMaxCurve& curve, float k) const {
    curve.constantMin = k * ConstantMin;
    curve.constantMax = k * ConstantMax;
    curve.curveMultiplier = k * Multiplier;
}

void ScalableParticleSystem::DescribeFields(Engine::FieldTable<ScalableParticleSystem>& fields) {
    fields.Field("m_ParticleSettings", &ScalableParticleSystem::m_ParticleSettings);
}

void ScalableParticleSystem::Initialize(Engine::ParticleSystem* particleSystem) {
    for (const Engine::Ref<ParticleIntensity>& setting : m_ParticleSettings)
        if (setting.get() != nullptr) setting->Initialize(particleSystem);
}

void ScalableParticleSystem::SetIntensity(Engine::ParticleSystem* particleSystem, float intensity, bool autoPlay) {
    // Scaling comes before the play check so that a system started below already emits with the
    // new values.
    for (const Engine::Ref<ParticleIntensity>& setting : m_ParticleSettings)
        if (setting.get() != nullptr) setting->UpdateIntensity(particleSystem, intensity);
    if (!autoPlay || particleSystem == nullptr) return;
    // The isPlaying tests make repeated calls at the same intensity harmless: a system already in
    // the wanted state is neither stopped nor restarted.
    if (intensity <= 0.0f && particleSystem->isPlaying())
        particleSystem->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
    else if (intensity > 0.0f && !particleSystem->isPlaying())
        particleSystem->Play(true);
}

void EmissionIntensity::DescribeFields(Engine::FieldTable<EmissionIntensity>& fields) {
    fields.Field("m_Multiplier", &EmissionIntensity::m_Multiplier);
}

void EmissionIntensity::Initialize(Engine::ParticleSystem* particleSystem) {
    if (particleSystem == nullptr) return;
    const Engine::ParticleSystem::EmissionModule& emission = particleSystem->emission();
    // Call this while the system still holds its authored values; after an update it would capture
    // scaled ones, and later factors would multiply on top.
    m_TimeDefaults = sMinMaxValues(emission.rateOverTime);
    m_DistanceDefaults = sMinMaxValues(emission.rateOverDistance);
    if (emission.burstCount() > 0) {
        // Two copies are kept: m_Bursts is rewritten on each update, while m_ReferenceBursts keeps
        // the authored counts to scale from.
        m_Bursts = emission.GetBursts();
        m_ReferenceBursts = m_Bursts;
    }
    m_IsInitialized = true;
}

void EmissionIntensity::UpdateIntensity(Engine::ParticleSystem* particleSystem, float intensity) {
    if (!m_IsInitialized || particleSystem == nullptr) return;
    const float k = m_Multiplier.Lerp(intensity);
    Engine::ParticleSystem::EmissionModule& emission = particleSystem->emission();
    m_TimeDefaults.ApplyScaled(emission.rateOverTime, k);
    m_DistanceDefaults.ApplyScaled(emission.rateOverDistance, k);
    // The rates are already scaled by now, so a system without bursts still responds. Equal sizes
    // keep index i valid in both lists.
    if (emission.burstCount() == 0 || m_Bursts.empty() || m_Bursts.size() != m_ReferenceBursts.size()) return;
    for (std::size_t i = 0; i < m_Bursts.size(); ++i) {
        m_Bursts[i].count.constantMin = ScaledCount(m_ReferenceBursts[i].count.constantMin, k);
        m_Bursts[i].count.constantMax = ScaledCount(m_ReferenceBursts[i].count.constantMax, k);
    }
    emission.SetBursts(m_Bursts);
}

void StartSizeIntensity::DescribeFields(Engine::FieldTable<StartSizeIntensity>& fields) {
    fields.Field("m_Multiplier", &StartSizeIntensity::m_Multiplier);
}

void StartSizeIntensity::Initialize(Engine::ParticleSystem* particleSystem) {
    if (particleSystem == nullptr) return;
    const Engine::ParticleSystem::MainModule& main = particleSystem->main();
    // Only the branch in use is captured, so startSize3D must not change between this call and the
    // updates.
    if (main.startSize3D) {
        m_StartSizeXDefaults = sMinMaxValues(main.startSizeX);
        m_StartSizeYDefaults = sMinMaxValues(main.startSizeY);
        m_StartSizeZDefaults = sMinMaxValues(main.startSizeZ);
    } else {
        m_StartSizeDefaults = sMinMaxValues(main.startSize);
    }
    m_IsInitialized = true;
}

void StartSizeIntensity::UpdateIntensity(Engine::ParticleSystem* particleSystem, float intensity) {
    if (!m_IsInitialized || particleSystem == nullptr) return;
    const float k = m_Multiplier.Lerp(intensity);
    Engine::ParticleSystem::MainModule& main = particleSystem->main();
    if (main.startSize3D) {
        m_StartSizeXDefaults.ApplyScaled(main.startSizeX, k);
        m_StartSizeYDefaults.ApplyScaled(main.startSizeY, k);
        m_StartSizeZDefaults.ApplyScaled(main.startSizeZ, k);
    } else {
        m_StartSizeDefaults.ApplyScaled(main.startSize, k);
    }
}

}  // namespace Tamsel::Racing
