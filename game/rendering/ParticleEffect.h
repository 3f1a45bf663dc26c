// The wrapper of a pooled effect's particle system: it remembers the
// system's authored values when the pool wakes its copy (start colour,
// emission, simulation speed, rotation, parent), so one use can tint, speed
// up or thin out the effect and the next starts from its authored colour
// and placement again. Its tier list picks the emission rate of the first
// tier of the scene's fallback order that it names.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class ParticleEffect : public Engine::Behaviour {
public:
    using TrackDefinition = Gameplay::Tracks::TrackRendering::TrackDefinition;

    static constexpr float BASE_PARTICLE_EMISSION = 5.0f;

    /// One tier's emission rate.
    struct sTierSettings {
        TrackDefinition Tier = TrackDefinition::Low;
        float EmissionRateOverTime = 0.0f;

        static void DescribeFields(Engine::FieldTable<sTierSettings>& fields);
    };

    Engine::ParticleSystem* ParticleSystem() const { return m_ParticleSystem.get(); }
    /// Captures the authored values and applies the tier emission.
    virtual void OnAwake();
    /// Red, green and blue of the colour with the authored alpha.
    virtual void SetStartColor(Engine::Color colour);
    virtual void SetSimulationSpeed(float multiplier);
    /// The emission rate becomes GetEmission(multiplier).
    virtual void UpdateParticleEmission(float multiplier);
    virtual float GetEmission(float multiplier) const { return m_BaseEmission * multiplier; }
    void ApplyTierSetting(const sTierSettings& setting);
    /// Stopped, back under its pool's parent, not playing on activation, in
    /// its authored colour at its pool's origin.
    void ResetEffect(Engine::ParticleSystemStopBehavior stopBehaviour);
    /// The emission of the first tier of the scene's fallback order the list names.
    void SetTierSettings();

    void SetTierSettingsList(std::vector<sTierSettings> settings) { m_TierSettings = std::move(settings); }
    void SetUseSystemEmission(bool value) { m_UseSystemEmission = value; }
    float BaseEmission() const { return m_BaseEmission; }

    static void DescribeFields(Engine::FieldTable<ParticleEffect>& fields);

private:
    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    bool m_UseSystemScale = false;     // base scale from the shape module
    bool m_UseSystemEmission = false;  // base emission from the system's rate
    std::vector<sTierSettings> m_TierSettings;
    Engine::Quaternion m_BaseRotation = Engine::Quaternion::identity;
    Engine::Color m_BaseColor = Engine::Color::white;
    Engine::Vector3 m_BaseScale{1.0f, 1.0f, 1.0f};
    float m_BaseEmission = BASE_PARTICLE_EMISSION;
    float m_BaseSimulationSpeed = 1.0f;
    Engine::Ref<Engine::Transform> m_InitialParentTransform;  // where it rests in its pool
};

}  // namespace Tamsel::Racing
