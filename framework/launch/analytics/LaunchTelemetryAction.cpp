/*
 * Supplies the telemetry package with what it reports about a launch. Invoke() registers getters
 * that read settings, display and play-time records when they are run, sets two fixed values, then
 * starts the timed event, logs the current settings and ends with the A/B test. The day count is
 * the getter with a side effect: its first read counts from the saved date, moves that date to
 * today and keeps the answer for the rest of the run. That answer and the clock live in State(),
 * which an application reset clears.
 */
#include "framework/launch/analytics/LaunchTelemetryAction.h"

#include <charconv>
#include <cstdio>

#include <fmt/format.h>

#include "engine/Application.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/ads/PlayTimeTracking.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/device/platforms/IApplicationService.h"
#include "framework/launch/analytics/TelemetryLocationInfo.h"
#include "framework/meta/settings/UserPreferences.h"
#include "framework/telemetry/abtest/ABTest.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/devices/IAuthenticationService.h"

namespace Tamsel::Initialization::Launch::Analytics {

namespace {

using Tamsel::Analytics::TamselTelemetry;
using Tamsel::Platform::DateTime;
using Getter = Tamsel::Analytics::TelemetryServiceManager::PropertyGetter;

struct DaysState {
    std::string cached;  // empty until computed
    // Empty means that DateTime::Now() is used.
    std::function<DateTime()> clock;
};

// Adds the reset hook once, on the first call. The hook drops the clock along with the cached
// answer, whereas ResetCache() leaves the clock in place.
DaysState& State() {
    static DaysState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Initialization.Launch.LaunchTelemetryAction", [] {
            s_State.cached.clear();
            s_State.clock = nullptr;
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

std::string TrueFalse(bool value) { return value ? "True" : "False"; }
std::string OnOff(bool value) { return value ? "On" : "Off"; }

// Falls back to "Unknown" both without the localization service and while the service has no
// current locale.
std::string LanguageId() {
    auto localization = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (localization)
        if (const auto locale = localization->Locale()) return locale->ID;
    return "Unknown";
}

// Null when there is no hardware service or it gives no display for index 0, so callers must test
// the result.
std::shared_ptr<Hardware::IDisplay> MainDisplay() {
    auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    std::shared_ptr<Hardware::IDisplay> display;
    if (hardware) hardware->TryGetDevice(display, 0);
    return display;
}

/// A number in the invariant form, as short as reads back.
std::string NumberText(float value) { return fmt::format("{}", value); }

// Succeeds only when the number uses up the whole text: "07" gives 7, while "7a" and an empty text
// fail.
bool ReadNumber(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

/// "MM/dd/yyyy" exactly.
std::optional<DateTime> ParseShortDate(std::string_view text) {
    // The length is checked first, so the indexed characters exist. A date followed by a time
    // fails here and is left to ParseDateTime().
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    int month = 0, day = 0, year = 0;
    if (!ReadNumber(text.substr(0, 2), month) || !ReadNumber(text.substr(3, 2), day) ||
        !ReadNumber(text.substr(6, 4), year))
        return std::nullopt;
    // Digits in the right places may still name no real day, such as 02/30/2024; an exception from
    // DateTime becomes an empty result.
    try {
        return DateTime(year, month, day);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A date and time in one of the usual invariant forms: "MM/dd/yyyy HH:mm(:ss)",
/// "yyyy-MM-dd" and "yyyy-MM-ddTHH:mm(:ss)" (a trailing "Z" or fraction is ignored).
std::optional<DateTime> ParseDateTime(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::string_view time;
    // The position of the separators tells the two forms apart. The parts are then cut at fixed
    // offsets, so months and days need their leading zero.
    if (text.size() >= 10 && text[2] == '/' && text[5] == '/') {
        if (!ReadNumber(text.substr(0, 2), month) || !ReadNumber(text.substr(3, 2), day) ||
            !ReadNumber(text.substr(6, 4), year))
            return std::nullopt;
        if (text.size() > 10) {
            if (text[10] != ' ') return std::nullopt;
            time = text.substr(11);
        }
    } else if (text.size() >= 10 && text[4] == '-' && text[7] == '-') {
        if (!ReadNumber(text.substr(0, 4), year) || !ReadNumber(text.substr(5, 2), month) ||
            !ReadNumber(text.substr(8, 2), day))
            return std::nullopt;
        if (text.size() > 10) {
            if (text[10] != 'T' && text[10] != ' ') return std::nullopt;
            time = text.substr(11);
        }
    } else {
        return std::nullopt;
    }
    // Without a time part the hour, minute and second keep their 0, which means midnight.
    if (!time.empty()) {
        // "10:20:30.5Z" loses its Z and then its fraction, which leaves the 8 characters of
        // "10:20:30"; "10:20" passes with 5.
        if (time.back() == 'Z') time.remove_suffix(1);
        if (const auto dot = time.find('.'); dot != std::string_view::npos) time = time.substr(0, dot);
        if (time.size() != 5 && time.size() != 8) return std::nullopt;
        if (time[2] != ':' || !ReadNumber(time.substr(0, 2), hour) || !ReadNumber(time.substr(3, 2), minute))
            return std::nullopt;
        if (time.size() == 8 && (time[5] != ':' || !ReadNumber(time.substr(6, 2), second))) return std::nullopt;
    }
    try {
        return DateTime(year, month, day, hour, minute, second);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Cuts off the time of day, so that a stored bare date is compared day with day: saved as
// 03/01/2024 and started on 03/02/2024 at 01:00, the count is 1, whatever the hour of the earlier
// launch.
DateTime DateOf(const DateTime& value) { return DateTime(value.Year(), value.Month(), value.Day()); }

// Must stay in step with ParseShortDate(), which reads this text back at a later launch; the
// padding keeps it at ten characters.
std::string ShortDate(const DateTime& value) {
    return fmt::format("{:02}/{:02}/{:04}", value.Month(), value.Day(), value.Year());
}

// The division drops the part day: 36 hours give 1 and 23 hours give 0. A start later than the
// end, as after the clock was set back, gives 0 instead of a negative count.
std::int64_t WholeDays(const DateTime& from, const DateTime& to) {
    const std::int64_t days = (to - from).Ticks() / Tamsel::Platform::TimeSpan::TICKS_PER_DAY;
    return days < 0 ? 0 : days;
}

}  // namespace

void LaunchTelemetryAction::SetClock(std::function<DateTime()> clock) { State().clock = std::move(clock); }

void LaunchTelemetryAction::ResetCache() { State().cached.clear(); }

// The cache does more than save time: the first call replaces the saved date with today's, so a
// second count on the same day would give 0 and lose the real answer.
std::string LaunchTelemetryAction::DaysSinceLastLaunch() {
    DaysState& state = State();
    if (!state.cached.empty()) return state.cached;
    const DateTime now = state.clock ? state.clock() : DateTime::Now();
    std::int64_t days = 0;
    Saving::SaveManager* save = Saving::SaveManager::Instance();
    // Without a save manager or a saved date the text is empty, both parsers refuse it and days
    // stays 0. A bare date is tried first and counted by calendar day; a stored date with a time
    // is counted to the current moment, so 23:00 to 01:00 the next day gives 0.
    const std::string stored = save ? save->Load(LastLaunchDateKey, std::string()) : std::string();
    if (const auto date = ParseShortDate(stored))
        days = WholeDays(*date, DateOf(now));
    else if (const auto dateTime = ParseDateTime(stored))
        days = WholeDays(*dateTime, now);
    // Has to come after the Load above, as it overwrites the date being counted from.
    if (save) save->Save(LastLaunchDateKey, ShortDate(now));
    state.cached = std::to_string(days);
    return state.cached;
}

void LaunchTelemetryAction::SetUserProperty(const char* key, Getter getter) {
    if (key == nullptr) throw ArgumentNullException("key");
    if (!getter) throw ArgumentNullException("value");
    Tamsel::Analytics::TelemetryServiceManager::SetUserProperty(key, std::move(getter));
}

// An empty string is accepted as a value; only a missing one raises.
void LaunchTelemetryAction::SetUserProperty(const char* key, std::optional<std::string> value) {
    if (key == nullptr) throw ArgumentNullException("key");
    if (!value) throw ArgumentNullException("value");
    Tamsel::Analytics::TelemetryServiceManager::SetUserProperty(key, std::move(value));
}

void LaunchTelemetryAction::Invoke() {
    using Tamsel::CrossPromo::PlayTimeTracking;
    using Tamsel::Settings::UserPreferences;
    // The wrapper reads nothing itself: the reader runs when the getter is called, so the property
    // shows the state at that moment and not the one at launch.
    auto text = [](auto read) -> Getter { return [read] { return std::optional<std::string>(read()); }; };
    // The display is looked up again at each read, and "0" is reported when there is none.
    auto displayNumber = [](auto read) -> Getter {
        return [read] {
            const auto display = MainDisplay();
            return std::optional<std::string>(display ? read(*display) : std::string("0"));
        };
    };

    SetUserProperty("DEVICE_LOCATION", Getter([] { return TelemetryLocationInfo::DeviceLocation(); }));
    SetUserProperty("INTERNAL_DEVICE", text([] {
                        auto service =
                            Core::CoreServices::Get<Tamsel::Authentication::Services::IAuthenticationService>();
                        // A missing authentication service counts as not authenticated and gives
                        // "False".
                        return TrueFalse(service && service->IsAuthenticated());
                    }));
    SetUserProperty("IS_USING_VALIDATED_TIME", text([] { return TrueFalse(Tamsel::Ntp::ValidatedTime::IsTrusted()); }));
    SetUserProperty("IS_MUSIC_ENABLED", text([] { return TrueFalse(UserPreferences::MusicEnabled()); }));
    SetUserProperty("IS_VOICEOVER_ENABLED", text([] { return TrueFalse(UserPreferences::VoiceoversEnabled()); }));
    SetUserProperty("LANGUAGE", text([] { return LanguageId(); }));
    // The saved launch date moves when this getter is first run, not when it is registered here.
    SetUserProperty("NB_DAYS_SINCE_LAST_LOGIN", text([] { return DaysSinceLastLaunch(); }));
    SetUserProperty("PLATFORM", text([] { return std::string(PlatformName); }));
    SetUserProperty("DEVICE_DISPLAY_WIDTH",
                    displayNumber([](const Hardware::IDisplay& d) { return std::to_string(d.Resolution().Width); }));
    SetUserProperty("DEVICE_DISPLAY_HEIGHT",
                    displayNumber([](const Hardware::IDisplay& d) { return std::to_string(d.Resolution().Height); }));
    SetUserProperty("DEVICE_DISPLAY_DPI",
                    displayNumber([](const Hardware::IDisplay& d) { return NumberText(d.DensityDpi()); }));
    SetUserProperty("DEVICE_DISPLAY_SIZE",
                    displayNumber([](const Hardware::IDisplay& d) { return NumberText(d.PhysicalSize()); }));
    SetUserProperty("TOTAL_PLAYTIME_MIN",
                    text([] { return std::to_string(PlayTimeTracking::Current().TotalPlaytime); }));
    SetUserProperty("TOTAL_PLAYTIME_MIN_CURRENT_INSTALL",
                    text([] { return std::to_string(PlayTimeTracking::Current().TotalPlaytimeCurrentInstall); }));
    SetUserProperty("TOTAL_PLAYTIME_CALENDAR_MONTHS",
                    text([] { return std::to_string(PlayTimeTracking::Current().ActiveCalendarMonths); }));
    SetUserProperty("TOTAL_PLAYTIME_30DAY_MONTHS",
                    text([] { return std::to_string(PlayTimeTracking::Current().Active30DayMonths); }));
    // The day's average as the play-time tracker reports it: the record's
    // stored field is never updated, and reading it would overwrite the
    // tracker's value with 0 at every launch.
    SetUserProperty("DAILY_PLAYTIME", text([] { return std::to_string(PlayTimeTracking::Current().DailyAverage()); }));
    SetUserProperty("TOTAL_NB_SESSIONS_CURRENT_INSTALL",
                    text([] { return std::to_string(PlayTimeTracking::Current().SessionsCurrentInstall); }));
    SetUserProperty("TOTAL_NB_ACTIVE_DAYS",
                    text([] { return std::to_string(PlayTimeTracking::Current().ActiveDays); }));

    // The version and the build number are read once, here, and handed over as fixed values,
    // unlike the getters above.
    SetUserProperty("APP_VERSION", std::optional<std::string>(Engine::Application::version()));
    auto application = Core::CoreServices::Get<Tamsel::Platform::IApplicationService>();
    SetUserProperty("BUILD_NUMBER", std::optional<std::string>(application ? application->Revision() : "dev"));

    TamselTelemetry::StartTimedEvent(LaunchTimedEvent);

    // These events record the settings as they stand during this call. Sound effects are reported
    // only this way, as no user property above covers them.
    TamselTelemetry::LogEvent("Settings.Settings_Language", TamselTelemetry::Parameters{{"result", LanguageId()}});
    TamselTelemetry::LogEvent("Settings.Settings_Music",
                              TamselTelemetry::Parameters{{"result", OnOff(UserPreferences::MusicEnabled())}});
    TamselTelemetry::LogEvent("Settings.Settings_SoundEffects",
                              TamselTelemetry::Parameters{{"result", OnOff(UserPreferences::SoundEffectsEnabled())}});
    TamselTelemetry::LogEvent("Settings.Settings_VoiceOvers",
                              TamselTelemetry::Parameters{{"result", OnOff(UserPreferences::VoiceoversEnabled())}});

    // Set before the question below, so that DetailsUpdatedEventRequired() is asked with the
    // launch already marked as reported.
    Tamsel::ABTesting::ABTest::SetLaunchTelemetryWasTriggered(true);
    if (Tamsel::ABTesting::ABTest::DetailsUpdatedEventRequired())
        TamselTelemetry::LogEvent("ABTest_DetailsUpdated", std::nullopt, true);
}

}  // namespace Tamsel::Initialization::Launch::Analytics
