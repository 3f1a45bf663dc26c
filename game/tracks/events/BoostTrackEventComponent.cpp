/*
 * Starts a track boost through the car's track-piece animation controller when it drives in.
 */
#include "game/tracks/events/BoostTrackEventComponent.h"

#include "game/tracks/events/TrackEventSupport.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

using Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;

void BoostTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackAttachedEventComponent::Trigger(vehicleBase);
    // The duration is handed over at the start and the class handles no exit, so the length of the
    // stretch plays no part.
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase))
        car->GetVehicleTrackPieceAnimationController().TriggerTrackBoost(TRACK_BOOST_DURATION);
}

}  // namespace Tamsel::Racing
