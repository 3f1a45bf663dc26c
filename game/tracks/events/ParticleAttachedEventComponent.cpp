/*
 * Plays one referenced particle system whenever a follower sets the event off, without looking up
 * its car, so a follower with no car plays it too.
 */
#include "game/tracks/events/ParticleAttachedEventComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"

namespace Tamsel::Racing {

void ParticleAttachedEventComponent::DescribeFields(Engine::FieldTable<ParticleAttachedEventComponent>& f) {
    f.Field("m_ParticleSystemComponent", &ParticleAttachedEventComponent::m_ParticleSystemComponent);
}

void ParticleAttachedEventComponent::SetParticleSystem(Engine::ParticleSystem* system) {
    m_ParticleSystemComponent = system;
}

void ParticleAttachedEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    // With no system set, only the base class step above runs.
    if (Engine::ParticleSystem* system = m_ParticleSystemComponent.get()) system->Play();
}

}  // namespace Tamsel::Racing
