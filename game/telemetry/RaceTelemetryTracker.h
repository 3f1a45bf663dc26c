// The race values the telemetry reports.
// Stand-in: the telemetry trackers that send these values.
// Restarts of the current race, whether the last race set a new best time,
// what the player chose on the race payoff screen, and whether the race
// was left from the pause menu.
#pragma once

#include <string>

namespace Tamsel::Racing {

struct RaceTelemetryTracker {
    /// Restarts from the pause menu since the race scene opened.
    static inline int CurrentRacesRestarted = 0;
    /// The last payoff found a new best time.
    static inline bool IsNewBestTime = false;
    /// The payoff screen's button the player took (a RacePayoffTelemetry action; 0: none yet).
    static inline int RacePayoffSelectedAction = 0;
    /// The player shared the track from the payoff screen.
    static inline bool DidShareMap = false;
    /// The player left the race from the pause menu (builder, car selection or home).
    static inline bool RaceCancelled = false;
    /// The first steering scheme the player chose ("finger_steering" or "edge_tap"; empty before a choice).
    static inline std::string InitialControl;
};

}  // namespace Tamsel::Racing
