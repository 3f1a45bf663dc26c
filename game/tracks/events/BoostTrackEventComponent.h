#pragma once

#include "framework/tracks/events/TrackAttachedEventComponent.h"

namespace Tamsel::Racing {

/// A track boost of three seconds.
class BoostTrackEventComponent : public Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent {
public:
    static constexpr float TRACK_BOOST_DURATION = 3.0f;
    void Trigger(VehicleBase* vehicleBase) override;
};

}  // namespace Tamsel::Racing
