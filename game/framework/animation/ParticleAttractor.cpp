/*
 * Pulls live particles towards this node and ends those that arrive. Each UpdateAttract call reads
 * the particles of every playing system into one shared buffer, moves them by the ratio from
 * AttractRatio and writes them back.
 */
#include "game/framework/animation/ParticleAttractor.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "game/framework/ui/EaseField.h"

namespace Tamsel::Racing {

using Engine::Vector3;

void ParticleAttractor::DescribeFields(Engine::FieldTable<ParticleAttractor>& f) {
    f.Field("m_ParticleSystems", &ParticleAttractor::m_ParticleSystems);
    f.Field("m_MinimumRatioThreshhold", &ParticleAttractor::m_MinimumRatioThreshhold);
    f.Text("m_EaseType", &ParticleAttractor::m_EaseType, EaseField::ToText, EaseField::FromText);
    f.Field("m_Enabled", &ParticleAttractor::m_Enabled);
}

void ParticleAttractor::InitializeIfNeeded() {
    // A positive m_BufferSize marks the set-up as done. The size comes from the first system
    // alone, and while that reference is empty the set-up is tried again at the next call.
    if (m_ParticleSystems.empty() || m_BufferSize > 0) return;
    Engine::ParticleSystem* first = m_ParticleSystems.front().get();
    if (!first) return;
    m_BufferSize = std::max(0, first->main().maxParticles);
    m_Particles.reserve(static_cast<std::size_t>(m_BufferSize));
}

float ParticleAttractor::AttractRatio(const Engine::ParticleSystem::Particle& particle) const {
    const float age = particle.startLifetime - particle.remainingLifetime;
    const float eased =
        std::clamp(Engine::Tweening::Easing::Evaluate(m_EaseType, age, particle.startLifetime, 0.0f, 0.0f), 0.0f, 1.0f);
    const float span = 1.0f - m_MinimumRatioThreshhold;
    // A threshold of 1 (or more) leaves no span to divide by: the pull is
    // then all or nothing at the threshold.
    if (!(span > 0.0f)) return eased >= m_MinimumRatioThreshhold ? 1.0f : 0.0f;
    // Stretches the part above the threshold to 0..1: with a threshold of 0.5, an eased value of
    // 0.75 gives 0.5, while 0.4 falls below zero and is clamped to no pull.
    return std::clamp((eased - m_MinimumRatioThreshhold) / span, 0.0f, 1.0f);
}

void ParticleAttractor::UpdateAttract() {
    InitializeIfNeeded();
    const Vector3 attractor = transform()->position();
    for (const auto& reference : m_ParticleSystems) {
        Engine::ParticleSystem* system = reference.get();
        if (!system || !system->isPlaying() || !m_Enabled) continue;
        // At most the buffer's room is pulled; every particle read goes back,
        // so a system with more live particles than that keeps the rest.
        const int live = system->GetParticles(m_Particles);
        const int count = std::min(live, m_BufferSize);
        for (int i = 0; i < count; ++i) {
            auto& particle = m_Particles[static_cast<std::size_t>(i)];
            const float r = AttractRatio(particle);
            // The ratio applies to the distance still left, so the pull adds up over calls: at
            // 0.2, a distance of 10 shrinks to 8, then to 6.4.
            particle.position += (attractor - particle.position) * r;
            // Tested after the move; a squared length below 1 means less than one unit away,
            // without a square root.
            if (r > 0.95f || (attractor - particle.position).sqrMagnitude() < 1.0f) {
                // A negative remaining lifetime marks the particle as expired; it reaches the
                // system with SetParticles, after the event has been raised.
                particle.remainingLifetime = -1.0f;
                m_OnParticleReachedAttractor.Invoke();
            }
        }
        system->SetParticles(m_Particles, live);
    }
}

void ParticleAttractor::CleanUp() {
    m_ParticleSystems.clear();
    m_OnParticleReachedAttractor.Clear();
}

}  // namespace Tamsel::Racing
