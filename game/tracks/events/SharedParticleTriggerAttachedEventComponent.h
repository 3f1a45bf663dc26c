// Dust or spray at fixed spots of a piece (the tunnel's dust, say): a car
// driving past bursts each of the piece's shared particle systems at each of
// the spots.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/events/CarImpactParticleAttachedEventComponent.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

/// Bursts of shared particle systems at each of a list of places.
class SharedParticleTriggerAttachedEventComponent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    std::vector<Engine::Ref<Engine::ParticleSystem>>& ParticleSystems() { return m_ParticleSystems; }
    std::vector<Engine::Ref<Engine::Transform>>& ParticleTriggerLocations() { return m_ParticleTriggerLocations; }

    static void DescribeFields(Engine::FieldTable<SharedParticleTriggerAttachedEventComponent>& f);

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;
    std::vector<Engine::Ref<Engine::Transform>> m_ParticleTriggerLocations;
    int m_ParticleEmitCount = CarImpactParticleAttachedEventComponent::DEFAULT_PARTICLE_EMIT_COUNT;
};

}  // namespace Tamsel::Racing
