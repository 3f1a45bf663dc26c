/*
 * Dispatches a camera state change when a car with a race camera passes the cue; the class sends
 * nothing when the car leaves.
 */
#include "game/tracks/events/CameraTrackEventComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void CameraTrackEventComponent::DescribeFields(Engine::FieldTable<CameraTrackEventComponent>& f) {
    f.Field("m_EventType", &CameraTrackEventComponent::m_EventType);
}

void CameraTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    // The car is not tested for null in this method: whatever the lookup gave goes to
    // TrackEventRaceCameraOf, and a null camera ends it.
    if (TrackEventRaceCameraOf(car) == nullptr) return;
    VehicleCameraChangeStateEvent change(car, m_EventType);
    Utilities::GameEventDispatcher::DispatchEvent(change);
}

}  // namespace Tamsel::Racing
