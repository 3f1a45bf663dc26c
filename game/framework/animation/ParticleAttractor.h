// Pulls the live particles of its particle systems into its own position:
// each frame a particle covers a fraction of its remaining way that grows
// with its eased age, and dies (raising OnParticleReachedAttractor) once the
// fraction passes 0.95 or it comes within one unit. Its owner calls
// UpdateAttract once per frame.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/motion/Ease.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Racing {

class ParticleAttractor : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;  // the systems pulled, in order
    float m_MinimumRatioThreshhold = 0.0f;  // eased age below which nothing is pulled (below 1)
    Engine::Tweening::Ease m_EaseType = Engine::Tweening::Ease::InCirc;
    bool m_Enabled = true;  // pulling at all

    std::vector<Engine::Ref<Engine::ParticleSystem>>& ParticleSystems() { return m_ParticleSystems; }
    void SetMinimumThreshold(float value) { m_MinimumRatioThreshhold = value; }
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool value) { m_Enabled = value; }
    /// Raised once for each particle that reaches the attractor.
    Tamsel::Event<>& OnParticleReachedAttractor() { return m_OnParticleReachedAttractor; }

    void Initialize() {}
    /// Makes the particle buffer (room for the first system's maximum) once.
    void InitializeIfNeeded();
    void UpdateAttract();
    /// Forgets the systems and every subscriber.
    void CleanUp();

    /// The fraction of its remaining way a particle covers this frame.
    float AttractRatio(const Engine::ParticleSystem::Particle& particle) const;

    static void DescribeFields(Engine::FieldTable<ParticleAttractor>& fields);

private:
    std::vector<Engine::ParticleSystem::Particle> m_Particles;  // the buffer
    int m_BufferSize = 0;                                       // its room, once made
    Tamsel::Event<> m_OnParticleReachedAttractor;
};

}  // namespace Tamsel::Racing
