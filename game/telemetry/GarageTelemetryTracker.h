// What the player did in the garage across its visits: plain values that
// the garage's screens and controls write and the garage telemetry reads and
// resets.
#pragma once

#include "game/telemetry/TelemetryTracker.h"

namespace Tamsel::Racing {

class GarageTelemetryTracker : public TelemetryTracker {
public:
    /// Seconds spent in the garage (each visit's duration added).
    int TotalGarageDuration = 0;
    /// The garage is scrolling by itself (a car unlocked, the onboarding's show-car step).
    bool IsGarageAutoScrolling = false;
    /// Changes of the selected car by the player's own scrolling.
    int TotalGarageScroll = 0;
    /// Times the garage was left for something other than closing it.
    int TotalShowroomEntries = 0;
    /// Showroom rotations (a touch that moved more than 20 units).
    int TotalShowroomRotate = 0;
    /// Taps on the showroom's edge buttons.
    int TotalShowroomEdgesTapped = 0;
};

}  // namespace Tamsel::Racing
