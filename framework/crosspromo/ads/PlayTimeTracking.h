// How much and how often the app is used: minutes played over all installs
// and in this one, sessions, active days, calendar months and 30-day
// periods. Kept in the backed-up user data under "PlayTimeTrackingTelemetry"
// as JSON whose keys are the field names.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::CrossPromo {

struct PlayTimeTracking {
    int TotalPlaytime = 0;                // minutes
    int TotalPlaytimeCurrentInstall = 0;  // minutes
    int DailyPlayTime = 0;                // kept, never changed
    int ActiveDays = 1;
    int ActiveCalendarMonths = 1;
    int Active30DayMonths = 1;
    int SessionsCurrentInstall = 1;

    /// The minutes of an average active day: what "DAILY_PLAYTIME" reports
    /// (the record's own `DailyPlayTime` is kept as stored and never changes).
    int DailyAverage() const { return ActiveDays == 0 ? 0 : TotalPlaytime / ActiveDays; }

    std::string ToJson() const;
    /// Absent fields keep their defaults; text that is no JSON object, or a
    /// field that is no integer, throws std::invalid_argument.
    static PlayTimeTracking FromJson(std::string_view text);

    /// The tracker's record for this run (a default one before the tracker
    /// started).
    static PlayTimeTracking& Current();
};

}  // namespace Tamsel::CrossPromo
