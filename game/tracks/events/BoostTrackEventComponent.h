// The booster pads and turbines: a car driving over them gets the piece's
// three-second track boost.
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
