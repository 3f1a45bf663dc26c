// Gives a test car particle effects of chosen kinds: one mapping per kind,
// whose one effect is a particle system under the car, turned up and down
// through an intensity setting that records what it was given.
#pragma once

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/enums/GameEnums.h"
#include "game/rendering/ScalableParticleSystem.h"
#include "game/vehicles/VFXTypeToParticleSystems.h"
#include "game/vehicles/VehicleComponent.h"

namespace CarEffectsTesting {

/// Remembers the last intensity it was set to.
class RecordedIntensity final : public Tamsel::Racing::ScalableParticleSystem::ParticleIntensity {
public:
    void Initialize(Engine::ParticleSystem*) override { m_IsInitialized = true; }
    void UpdateIntensity(Engine::ParticleSystem*, float intensity) override { last = intensity; }
    float last = 0.0f;
};

/// Adds an effect of the kind to the car's particle handler.
inline Tamsel::Racing::VFXTypeToParticleSystems* AddCarEffect(Tamsel::Racing::VehicleComponent* car,
                                                              Tamsel::Racing::GameEnums::eVFXType type) {
    Engine::GameObject* node = Engine::GameObject::Create("Effect", car->transform());
    auto* mapping = node->AddComponent<Tamsel::Racing::VFXTypeToParticleSystems>();
    mapping->m_VFXType = type;
    Tamsel::Racing::ParticleSystemToTransform effect;
    effect.m_ParticleSystem =
        Engine::GameObject::Create("Particles", node->transform())->AddComponent<Engine::ParticleSystem>();
    auto* scaler = node->AddComponent<Tamsel::Racing::ScalableParticleSystem>();
    scaler->AddSetting(node->AddComponent<RecordedIntensity>());
    effect.m_ScalableParticleSystem = scaler;
    mapping->m_Effects.push_back(effect);
    car->GetVehicleParticleSystemHandler().m_VFXTypeToParticleSystems.emplace_back(mapping);
    return mapping;
}

/// The intensity the car's first effect of the kind was last set to (0 without one).
inline float CarEffectIntensity(const Tamsel::Racing::VehicleComponent* car, Tamsel::Racing::GameEnums::eVFXType type) {
    const auto* mapping = car->GetVehicleParticleSystemHandler().GetVFXTypeToParticleSystem(type);
    if (mapping == nullptr || mapping->m_Effects.empty()) return 0.0f;
    const auto* recorded = mapping->GetComponent<RecordedIntensity>();
    return recorded != nullptr ? recorded->last : 0.0f;
}

}  // namespace CarEffectsTesting
