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
