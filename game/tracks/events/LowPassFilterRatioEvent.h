// Driving underwater: while a player's car is in the water the music and the
// looping sounds are muffled, and the car's enter-water and exit-water
// events (its splash) fire on the way in and out. The water's trigger volumes
// use the same two steps.
#pragma once

#include "game/tracks/events/TrackEventSupport.h"

namespace Tamsel {

/// The underwater filter: human cars hear the music and the looping sounds
/// muffled while inside.
class LowPassFilterRatioEvent : public Racing::TrackEffectComponent {
public:
    static constexpr float LOW_PASS_CUTOFF = 2000.0f;
    static constexpr float LOW_PASS_RESONANCE = 1.0f;

    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(Racing::TrackEffectEvent* trackAttachedEvent,
                                          VehicleBase* vehicleBase) override;

    /// The filter on for a human car (found below the follower's object),
    /// with the race's water sound; used by the trigger volumes too.
    static void EnterWater(VehicleBase* vehicleBase);
    /// The filter off (on the audio managers that still exist) for a human car.
    static void ExitWater(VehicleBase* vehicleBase);
};

}  // namespace Tamsel
