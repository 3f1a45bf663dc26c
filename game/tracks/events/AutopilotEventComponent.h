// The autopilot stretch: a car driving in is taken off the player's hands and
// drives itself along the road, then gets back to normal racing at the end.
#pragma once

#include "framework/tracks/events/TrackAttachedEventComponent.h"

namespace Tamsel::Racing {

/// The car drives itself along the stretch.
class AutopilotEventComponent : public Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(
        Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent* trackAttachedEvent,
        VehicleBase* vehicleBase) override;
};

}  // namespace Tamsel::Racing
