/*
 * Shows a vignette through the car on entry and hides it on exit; a follower without a car is
 * passed over.
 */
#include "game/tracks/events/ScreenEffectEventComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void ScreenEffectEventComponent::DescribeFields(Engine::FieldTable<ScreenEffectEventComponent>& f) {
    f.Field("m_VFXType", &ScreenEffectEventComponent::m_VFXType);
}

void ScreenEffectEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase)) car->ShowCameraVignette(m_VFXType);
}

void ScreenEffectEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                  VehicleBase* vehicleBase) {
    // Hides by the type held now, not the one shown on entry, so m_VFXType must stay the same
    // while a car is inside.
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase)) car->HideCameraVignette(m_VFXType);
}

}  // namespace Tamsel::Racing
