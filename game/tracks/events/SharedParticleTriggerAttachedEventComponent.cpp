/*
 * Reuses the same particle systems for several spots by moving each one to a spot, emitting there
 * and going on to the next, within one Trigger call.
 */
#include "game/tracks/events/SharedParticleTriggerAttachedEventComponent.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"

namespace Tamsel::Racing {

void SharedParticleTriggerAttachedEventComponent::DescribeFields(
    Engine::FieldTable<SharedParticleTriggerAttachedEventComponent>& f) {
    f.Field("m_ParticleSystems", &SharedParticleTriggerAttachedEventComponent::m_ParticleSystems);
    f.Field("m_ParticleTriggerLocations", &SharedParticleTriggerAttachedEventComponent::m_ParticleTriggerLocations);
    f.Field("m_ParticleEmitCount", &SharedParticleTriggerAttachedEventComponent::m_ParticleEmitCount);
}

void SharedParticleTriggerAttachedEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    // Bursts multiply: 2 systems and 3 spots give 6 bursts of m_ParticleEmitCount. Unset entries
    // in either list are skipped.
    for (const auto& s : m_ParticleSystems) {
        Engine::ParticleSystem* system = s.get();
        if (system == nullptr) continue;
        for (const auto& l : m_ParticleTriggerLocations)
            if (const Engine::Transform* location = l.get()) {
                // The move has to come before Emit, or the burst would start at the previous spot.
                // Afterwards the system stays at the last one.
                system->transform()->setPosition(location->position());
                system->transform()->setLocalRotation(location->localRotation());
                system->Emit(m_ParticleEmitCount);
            }
    }
}

}  // namespace Tamsel::Racing
