// The play-time record of the cross-promotion package's play-time tracker,
// as the launch telemetry reads it: total and per-install play time, daily
// play time, active days and months, and sessions of this install.
#pragma once

namespace Tamsel::CrossPromo {

struct PlayTimeTracking {
    int TotalPlaytime = 0;                // minutes
    int TotalPlaytimeCurrentInstall = 0;  // minutes
    int DailyPlayTime = 0;                // minutes today
    int ActiveDays = 0;
    int ActiveCalendarMonths = 0;
    int Active30DayMonths = 0;
    int SessionsCurrentInstall = 0;

    /// The tracker's record for this run.
    static PlayTimeTracking& Current();
};

}  // namespace Tamsel::CrossPromo
