/*
 * Plays a stadium sound at a passing car, then moves the particle systems just ahead of it and
 * lets them emit. With no sound set, the particles come alone. The systems are moved, not copied,
 * so one set serves the cars in turn.
 */
#include "game/tracks/events/CarImpactParticleAttachedEventComponent.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

using Engine::Vector3;

void CarImpactParticleAttachedEventComponent::DescribeFields(
    Engine::FieldTable<CarImpactParticleAttachedEventComponent>& f) {
    f.Field("m_StadiumAudioEvent", &CarImpactParticleAttachedEventComponent::m_StadiumAudioEvent);
    f.Field("_playerOnly", &CarImpactParticleAttachedEventComponent::_playerOnly);
    f.Field("m_ParticleSystems", &CarImpactParticleAttachedEventComponent::m_ParticleSystems);
    f.Field("m_ParticleEmitCount", &CarImpactParticleAttachedEventComponent::m_ParticleEmitCount);
}

void CarImpactParticleAttachedEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    if (vehicleBase == nullptr) return;
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    if (m_StadiumAudioEvent != eStadiumAudioEvent::NONE) {
        // Leaves the whole method, so a car refused here gets no particles either; the flag is not
        // looked at while the event is NONE.
        if (_playerOnly && (car == nullptr || !car->IsHuman())) return;
        // With no car behind the vehicle, the sound is placed at the vehicle's own object.
        Audio::StadiumAudioEvents::TriggerEvent(m_StadiumAudioEvent,
                                                car != nullptr ? car->gameObject() : vehicleBase->gameObject());
    }
    const Engine::Transform* at = vehicleBase->transform();
    // Half a unit along the vehicle's forward: at z 10, facing up the z axis, the burst is at
    // 10.5.
    const Vector3 position = at->position() + at->forward() * 0.5f;
    for (const auto& s : m_ParticleSystems)
        if (Engine::ParticleSystem* system = s.get()) {
            // Moved before emitting, so that the burst starts at the new place. The count is per
            // system: two systems at the default 30 are asked for 60 particles.
            system->transform()->setPosition(position);
            system->Emit(m_ParticleEmitCount);
        }
}

}  // namespace Tamsel::Racing
