// What a car and the race read of the race configuration's laps: whether the
// valid race path closes on the start piece, whether a car is on its last
// lap, and how many laps finish the race. The race configuration manager
// answers it; the stage registers it under this interface too.
#pragma once

namespace Tamsel::Racing {

class RaceProgress;

class IRaceLapRules {
public:
    virtual ~IRaceLapRules() = default;

    virtual bool IsTrackLooping() const = 0;
    /// True when the car has one lap left to drive; false without a record.
    virtual bool IsVehicleAtLastLap(const RaceProgress* raceProgress) const = 0;
    /// The laps a racer drives to finish.
    virtual int RaceMaxLaps() const = 0;
};

}  // namespace Tamsel::Racing
