// The car's particle effects by kind: every request names an eVFXType and
// goes to each of the car's mappings of that kind, in list order. Groups of
// pooled effects can be fetched by kind for direct control.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "game/framework/enums/GameEnums.h"
#include "game/rendering/ParticleEffect.h"
#include "game/vehicles/VFXTypeToParticleSystems.h"

namespace Tamsel::Racing {

class VehicleComponent;

/// A pooled effect whose emission the race's countdown scales.
class VehicleParticleEffect : public ParticleEffect {
public:
    void SetParticleEmission(float emissionMultiplier) { UpdateParticleEmission(emissionMultiplier); }
};

struct VehicleParticleEffectGroup {
    GameEnums::eVFXType m_VFXType = GameEnums::eVFXType::NONE;
    std::vector<Engine::Ref<VehicleParticleEffect>> m_ParticleEffects;

    void PerformActionOnEachParticleEffect(const std::function<void(VehicleParticleEffect*)>& action) const {
        for (const auto& effect : m_ParticleEffects)
            if (effect.get() != nullptr) action(effect.get());
    }
};

class VehicleParticleSystemHandler {
public:
    using eVFXType = GameEnums::eVFXType;
    /// The oil slick's mapping sizes its puddle effect (at this index) from the car's pickups.
    static constexpr int OIL_SLICK_PUDDLE_EFFECT_INDEX = 1;

    /// Takes the mappings found under the car when none are listed; initialises the mappings,
    /// then the groups' effects, then the oil-slick puddle's size and lifetime.
    void Initialize(VehicleComponent* vehicleComponent);
    void CleanUp();
    /// Every mapping's update with the car's current velocity.
    void UpdateHandler(float deltaTime);

    void PlayParticles(eVFXType type, Engine::Color particleColour = Engine::Color(0, 0, 0, 0),
                       std::optional<float> duration = std::nullopt);
    void StopParticles(eVFXType type, bool clearEmittedParticles);
    void ToggleParticles(eVFXType type);
    void SetParticlesIntensity(eVFXType type, float intensity);
    /// Whether the first mapping of the kind plays (false without one).
    bool IsVFXPlaying(eVFXType type) const;
    bool IsPlaying(eVFXType type) const { return IsVFXPlaying(type); }

    VFXTypeToParticleSystems* GetVFXTypeToParticleSystem(eVFXType type) const;
    const VehicleParticleEffectGroup* GetVehicleParticleEffectGroup(eVFXType type) const;
    const std::vector<Engine::Ref<VehicleParticleEffect>>* GetParticleEffects(eVFXType type) const;

    std::vector<Engine::Ref<VFXTypeToParticleSystems>> m_VFXTypeToParticleSystems;
    std::vector<VehicleParticleEffectGroup> m_ParticleEffectGroups;

private:
    template <typename F>
    void ForEachMapping(eVFXType type, F&& action) const;

    VehicleComponent* m_VehicleComponent = nullptr;
};

}  // namespace Tamsel::Racing
