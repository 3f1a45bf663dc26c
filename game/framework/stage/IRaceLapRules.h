// What a car reads of the race configuration's laps: whether the valid race
// path closes on the start piece, and whether a car is on its last lap. The
// race configuration manager answers it; the stage registers it under this
// interface too.
#pragma once

namespace Tamsel::Racing {

class RaceProgress;

class IRaceLapRules {
public:
    virtual ~IRaceLapRules() = default;

    virtual bool IsTrackLooping() const = 0;
    /// True when the car has one lap left to drive; false without a record.
    virtual bool IsVehicleAtLastLap(const RaceProgress* raceProgress) const = 0;
};

}  // namespace Tamsel::Racing
