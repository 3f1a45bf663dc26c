/*
 * Resolves the car behind the vehicle base on both entry and exit, and asks that car's particle
 * handler to start or stop the effect given by m_VFXType. The component keeps no record of which
 * cars are inside, so the type must stay the same between the two calls, or the stop addresses
 * another effect.
 */
#include "game/tracks/events/VehicleParticleAttachedEventComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void VehicleParticleAttachedEventComponent::DescribeFields(
    Engine::FieldTable<VehicleParticleAttachedEventComponent>& f) {
    f.Field("m_VFXType", &VehicleParticleAttachedEventComponent::m_VFXType);
}

void VehicleParticleAttachedEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase))
        car->GetVehicleParticleSystemHandler().PlayParticles(m_VFXType, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
                                                             std::nullopt);
}

void VehicleParticleAttachedEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                             VehicleBase* vehicleBase) {
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase))
        car->GetVehicleParticleSystemHandler().StopParticles(m_VFXType, false);
}

}  // namespace Tamsel::Racing
