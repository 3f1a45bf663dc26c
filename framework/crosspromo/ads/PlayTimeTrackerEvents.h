// The play-time record's updates: loaded (or moved over from older storage)
// once per run, the launch's day, month and 30-day period counted, and a
// minute added at each tick of the play-time tracker. Every figure is
// mirrored into an analytics user property, after which the record is saved.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/platform/DateTime.h"
#include "framework/crosspromo/ads/PlayTimeTracking.h"

namespace Tamsel::CrossPromo {

class PlayTimeTrackerEvents {
public:
    PlayTimeTrackerEvents() = delete;

    static constexpr std::string_view SaveKey = "PlayTimeTrackingTelemetry";
    static constexpr std::string_view LastLaunchDateKey = "LastLaunchDateTracker";
    static constexpr std::string_view Last30DayPeriodStartKey = "Last30DayPeriodStartTracker";

    /// The user property names.
    struct UserPropertyKeys {
        static constexpr std::string_view TOTAL_PLAYTIME_MIN = "TOTAL_PLAYTIME_MIN";
        static constexpr std::string_view TOTAL_PLAYTIME_MIN_CURRENT_INSTALL = "TOTAL_PLAYTIME_MIN_CURRENT_INSTALL";
        static constexpr std::string_view DAILY_PLAYTIME = "DAILY_PLAYTIME";
        static constexpr std::string_view TOTAL_NB_SESSIONS_CURRENT_INSTALL = "TOTAL_NB_SESSIONS_CURRENT_INSTALL";
        static constexpr std::string_view TOTAL_NB_ACTIVE_DAYS = "TOTAL_NB_ACTIVE_DAYS";
        static constexpr std::string_view TOTAL_PLAYTIME_CALENDAR_MONTHS = "TOTAL_PLAYTIME_CALENDAR_MONTHS";
        static constexpr std::string_view TOTAL_PLAYTIME_30DAY_MONTHS = "TOTAL_PLAYTIME_30DAY_MONTHS";
    };
    /// The save-manager ints of the older storage, read once.
    struct OldSaveKeys {
        static constexpr std::string_view TotalPlayTime = "TotalPlayTime";
        static constexpr std::string_view TotalPlayTimeCurrentInstall = "TotalPlayTimeCurrentInstall";
        static constexpr std::string_view SessionsCurrentInstall = "SessionsCurrentInstall";
        static constexpr std::string_view LastLaunchDateTracker = "LastLaunchDateTracker";
        static constexpr std::string_view ActiveDays = "ActiveDays";
    };

    /// Loads or moves the record and counts this launch; once per run.
    static void Initialize();
    /// One more minute of play.
    static void UpdatePlayTimeTelemetry();
    /// The record; null before Initialize.
    static PlayTimeTracking* Record();
    /// The record, or a default one before Initialize.
    static PlayTimeTracking& CurrentRecord();
    static void SetPlayTimeTracking(const PlayTimeTracking& record);

    /// Whether the 30-day period that started on `start` is over by `today`.
    static bool IsNew30DayPeriod(const Platform::DateTime& start, const Platform::DateTime& today);
    /// Minutes per active day, rounded towards zero (0 without active days).
    static int GetDailyPlaytime();

private:
    static void ValidateActiveDays();
    static void ValidateActiveCalendarMonths();
    static void ValidateActive30DayMonths();
    static void SaveActiveDays();
    static void SaveActiveCalendarMonths();
    static void SaveActive30DayMonths(bool new30DayPeriod);
    static void ResetCurrentInstallValues();
    static void UpdateSession();
    static void SetUserProperty(std::string_view name, int value);
    static void SavePlayTimeTelemetry();
};

/// A countdown of unscaled seconds, not halted by the global pause, that
/// counts a minute of play each time it ends and starts again.
class PlayTimeTracker {
public:
    explicit PlayTimeTracker(float seconds);
    ~PlayTimeTracker();
    PlayTimeTracker(const PlayTimeTracker&) = delete;
    PlayTimeTracker& operator=(const PlayTimeTracker&) = delete;

    void StartTimer();
    void StopTimer();
    void Dispose();
    bool IsRunning() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Tamsel::CrossPromo
