// The game's day clock: tells the daily content (car of the day, world-track
// rotation, toybox reward, daily challenges, seasons) when a new calendar day
// has begun on the validated local clock. It remembers the start (local
// midnight) of the last day it has seen, saves it, and raises
// OnNewDayRefreshed once a full day has passed since then. One instance lives
// for the whole run, made by the game initializer from a template and kept
// across scene loads.
#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/platform/TimeSpan.h"
#include "game/framework/services/SerializedRacingService.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Racing {

class ValidatedTimeService : public SerializedRacingService {
public:
    /// The save key of the last new-day time.
    static constexpr std::string_view SAVE_LAST_NEW_DAY_DATE_TIME_KEY = "LastNewDayDateTime";
    static constexpr double MINUTES_IN_DAY = 1440.0;
    /// The daily reference time; only its time of day (00:00:00) is used, so
    /// a new day starts at local midnight.
    static const Platform::DateTime DAILY_REFERENCE_TIME;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::ValidatedTimeService;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::ValidatedTimeService; }
    /// Loads the last new-day time.
    void Initialize() override;
    /// Saves, stops auto-updating and drops every new-day handler.
    void CleanUp() override;

    /// Whether the new-day check runs every frame.
    bool IsAutoUpdating() const { return m_IsAutoUpdating; }
    void SetIsAutoUpdating(bool value) { m_IsAutoUpdating = value; }
    /// The start (local midnight) of the last day seen; the minimum date-time
    /// when none was seen yet.
    Platform::DateTime LastNewDayTime() const { return m_LastNewDayDateTime; }
    /// The validated local time now.
    static Platform::DateTime CurrentTime();

    /// Raised when a new day is found. Adding a handler first removes an
    /// equal one.
    Tamsel::Event<>& OnNewDayRefreshed() { return m_OnNewDayRefreshed; }

    /// True when a full day has passed since the stored day start: the
    /// stored day becomes today (and is saved); the event is raised when
    /// `triggerCallbacks` and a day had been stored before.
    bool UpdateNewDayStatus(bool triggerCallbacks);
    /// Sets `dateTime` to today's date of the validated local time at 00:00:00.
    static void UpdateLastNewDayDateTime(Platform::DateTime& dateTime);
    /// (stored day start + 1 day) − now; negative when a new day is overdue.
    Platform::TimeSpan GetTimeLeftUntilNewDay() const;
    /// 1 − minutes left ÷ 1440: about 0 just after the day started, 1 when
    /// the next day is due, above 1 when overdue.
    double GetRatioTimeLeftUntilNewDay() const;
    /// Raises OnNewDayRefreshed without touching the stored day.
    void TriggerNewDayEvent();
    /// Registers this service in RacingServices and keeps its node across
    /// scene loads.
    void RegisterToRacingServices();

    /// The stored text of a date-time: invariant ISO-8601 ("2024-03-10T00:00:00").
    static std::string FormatSavedDateTime(const Platform::DateTime& dateTime);
    /// Reads a stored date-time: ISO-8601 first, then the older culture
    /// forms ("M/d/yyyy h:mm:ss tt", "yyyy-MM-dd HH:mm:ss"); false when none fits.
    static bool TryParseSavedDateTime(std::string_view text, Platform::DateTime& dateTime);

    static void DescribeFields(Engine::FieldTable<ValidatedTimeService>& fields);

protected:
    void Update() override;

private:
    void Load();
    void Save() const;

    bool m_IsAutoUpdating = false;            // check for a new day every frame
    Platform::DateTime m_LastNewDayDateTime;  // start of the last day seen (local midnight)
    Tamsel::Event<> m_OnNewDayRefreshed;      // raised when a new day is detected
};

}  // namespace Tamsel::Racing
