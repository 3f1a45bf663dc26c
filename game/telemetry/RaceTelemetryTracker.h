// The race values the telemetry reports.
// Stand-in: the telemetry trackers that send these values.
// Restarts of the current race and whether the last race set a new best time.
#pragma once

namespace Tamsel::Racing {

struct RaceTelemetryTracker {
    /// Restarts from the pause menu since the race scene opened.
    static inline int CurrentRacesRestarted = 0;
    /// The last payoff found a new best time.
    static inline bool IsNewBestTime = false;
};

}  // namespace Tamsel::Racing
