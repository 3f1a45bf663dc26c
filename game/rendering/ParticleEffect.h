// The wrapper of a pooled effect's particle system: it remembers the
// system's authored values when the pool wakes its copy (start colour,
// emission, simulation speed, rotation, parent), so one use can tint, speed
// up or thin out the effect and the next starts from its authored colour
// and placement again. Its tier list picks the emission rate of the first
// tier of the scene's fallback order that it names. A user that holds the
// effect for longer reserves it; a user whose effect the pool hands to
// another request is told through OnStolen.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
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
    static constexpr std::string_view UNEXPECTED_DESTRUCTION_MSG_FORMAT =
        "[Particle Effect] Particle Effect {0} is being unexpectedly destroyed! Should return the particle effect "
        "instead";

    /// One tier's emission rate.
    struct sTierSettings {
        TrackDefinition Tier = TrackDefinition::Low;
        float EmissionRateOverTime = 0.0f;

        static void DescribeFields(Engine::FieldTable<sTierSettings>& fields);
    };

    Engine::ParticleSystem* ParticleSystem() const { return m_ParticleSystem.get(); }
    /// While the system plays, or while a user holds it reserved.
    virtual bool isPlaying() const;
    /// The system's playback time in seconds.
    virtual float time() const;
    /// Captures the authored values and applies the tier emission.
    virtual void OnAwake();
    /// Moves the effect to each value given (world position and rotation,
    /// local scale), then plays the system with its children (always: the
    /// first argument does not change that).
    void Play(bool withChildren = true, std::optional<Engine::Vector3> position = std::nullopt,
              std::optional<Engine::Quaternion> rotation = std::nullopt,
              std::optional<Engine::Vector3> scale = std::nullopt);
    void Stop(bool withChildren = true,
              Engine::ParticleSystemStopBehavior stopBehaviour = Engine::ParticleSystemStopBehavior::StopEmitting);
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

    /// Told with the effect when the pool takes it away from its user.
    Tamsel::Event<ParticleEffect*>& OnStolen() { return m_OnStolen; }
    virtual void TriggerOnStolen() { m_OnStolen.Invoke(this); }
    virtual void ClearOnStolen() { m_OnStolen.Clear(); }
    /// A reserved effect is never handed out as free (it may be stolen);
    /// returning it to the pool leaves the flag to the user that set it.
    bool IsReserved() const { return m_IsReserved; }
    void SetIsReserved(bool reserved) { m_IsReserved = reserved; }

    void SetTierSettingsList(std::vector<sTierSettings> settings) { m_TierSettings = std::move(settings); }
    void SetUseSystemEmission(bool value) { m_UseSystemEmission = value; }
    float BaseEmission() const { return m_BaseEmission; }

    static void DescribeFields(Engine::FieldTable<ParticleEffect>& fields);

protected:
    /// Destroyed away from its pool while the application runs: its user
    /// should have given it back, which the error log says.
    void OnDestroy() override;
    void OnApplicationQuit() override { m_ApplicationQuit = true; }

private:
    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    bool m_UseSystemScale = false;     // base scale from the shape module
    bool m_UseSystemEmission = false;  // base emission from the system's rate
    std::vector<sTierSettings> m_TierSettings;
    Engine::Quaternion m_BaseRotation = Engine::Quaternion::identity;
    Engine::Color m_BaseColor = Engine::Color::white;                // the constant start colour (its alpha stays)
    Engine::MinMaxGradient m_BaseStartColor = Engine::Color::white;  // all of it, as authored, for the reset
    Engine::Vector3 m_BaseScale{1.0f, 1.0f, 1.0f};
    float m_BaseEmission = BASE_PARTICLE_EMISSION;
    float m_BaseSimulationSpeed = 1.0f;
    Engine::Ref<Engine::Transform> m_InitialParentTransform;  // where it rests in its pool
    bool m_ApplicationQuit = false;
    bool m_IsReserved = false;
    Tamsel::Event<ParticleEffect*> m_OnStolen;
};

}  // namespace Tamsel::Racing
