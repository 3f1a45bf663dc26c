/*
 * Switches a car's state at both ends of a stretch, AUTOPILOT on entry and NORMAL_RACING on exit;
 * a vehicle with no car behind it is passed over.
 */
#include "game/tracks/events/AutopilotEventComponent.h"

#include "game/tracks/events/TrackEventSupport.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

using Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
using Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;

void AutopilotEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackAttachedEventComponent::Trigger(vehicleBase);
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase))
        car->GetVehicleContext()->SetState(eVehicleStateID::AUTOPILOT);
}

void AutopilotEventComponent::OnEndTrackAttachedEventTriggered(TrackAttachedEvent* /*event*/,
                                                               VehicleBase* vehicleBase) {
    // The state before entry is not kept, so the exit asks for NORMAL_RACING whatever the car was
    // in.
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase))
        car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
}

}  // namespace Tamsel::Racing
