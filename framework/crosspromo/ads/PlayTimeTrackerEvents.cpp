/*
 * Counts play time, sessions and active periods in one record held for the run. Initialize loads
 * the record, compares the stored dates with today and counts the launch; after that, each tick of
 * a PlayTimeTracker adds a minute through UpdatePlayTimeTelemetry. Changes are made in the record
 * first and then passed to SetUserProperty, which reports the figure and saves the whole record.
 * The private update methods dereference the record, so they need one to be in place.
 */
#include "framework/crosspromo/ads/PlayTimeTrackerEvents.h"

#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/timing/AutoTimer.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/network/NetworkDates.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::CrossPromo {

using Network::NetworkDates;
using Platform::DateTime;
using Saving::SaveManager;
using UserData::UserDataManager;

namespace {

// The fallback serves readers who come before the record exists. lastLaunch holds the previous
// launch's date for the month check, after the stored date has been overwritten.
struct PlayTimeState {
    std::optional<PlayTimeTracking> record;
    PlayTimeTracking fallback;
    std::optional<DateTime> lastLaunch;
};

PlayTimeState& PlayTimeStatics() {
    static PlayTimeState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.CrossPromo.PlayTimeTrackerEvents", [] { s_State = PlayTimeState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

constexpr std::string_view kPlayTimeLogTag = "PlayTimeTracking";

}  // namespace

PlayTimeTracking* PlayTimeTrackerEvents::Record() {
    auto& record = PlayTimeStatics().record;
    return record ? &*record : nullptr;
}

// Changes made to the fallback are not saved and do not carry over into the record that Initialize
// creates.
PlayTimeTracking& PlayTimeTrackerEvents::CurrentRecord() {
    PlayTimeState& state = PlayTimeStatics();
    return state.record ? *state.record : state.fallback;
}

// A record set before Initialize makes that method return at once, so the launch is not counted.
// Nothing is saved here; the next SetUserProperty does that.
void PlayTimeTrackerEvents::SetPlayTimeTracking(const PlayTimeTracking& record) { PlayTimeStatics().record = record; }

void PlayTimeTrackerEvents::Initialize() {
    PlayTimeState& state = PlayTimeStatics();
    if (state.record) return;
    // The empty record comes first because the steps below fill it in and the validation methods
    // dereference it.
    state.record = PlayTimeTracking{};
    SaveManager* saves = SaveManager::Instance();
    if (saves != nullptr) saves->AddCloudKey(SaveKey, false);
    // Moves a record from the save manager to the user data, but only if the user data has none,
    // so newer figures are not overwritten. The old copy is then removed.
    if (UserDataManager::LoadString(SaveKey).empty() && saves != nullptr) {
        const std::string older = saves->Load(SaveKey, std::string_view());
        if (!older.empty()) UserDataManager::SaveString(SaveKey, older);
        saves->Remove(SaveKey);
    }
    const std::string stored = UserDataManager::LoadString(SaveKey);
    if (stored.empty()) {
        if (saves != nullptr) {
            // Without a record in either place, the separate older figures are gathered; an absent
            // one starts at 1 for days and sessions and at 0 for minutes.
            state.record->ActiveDays = saves->Load(OldSaveKeys::ActiveDays, 1);
            state.record->TotalPlaytime = saves->Load(OldSaveKeys::TotalPlayTime, 0);
            state.record->TotalPlaytimeCurrentInstall = saves->Load(OldSaveKeys::TotalPlayTimeCurrentInstall, 0);
            state.record->SessionsCurrentInstall = saves->Load(OldSaveKeys::SessionsCurrentInstall, 1);
        }
    } else {
        try {
            state.record = PlayTimeTracking::FromJson(stored);
        } catch (const std::invalid_argument& error) {
            // The unreadable text must be set aside before validation, whose first SetUserProperty
            // overwrites SaveKey. The failed parse assigned nothing, so the record still has its
            // initial values.
            const std::string aside = std::string(SaveKey) + ".corrupt";
            Detamsel::LogError(kPlayTimeLogTag, "The stored play time cannot be read (" + std::string(error.what()) +
                                                    "); it is kept under \"" + aside + "\" and counting starts anew.");
            UserDataManager::SaveString(aside, stored);
        }
    }
    // The days come first: that step reads the previous launch date, which the calendar month
    // check then relies on.
    ValidateActiveDays();
    ValidateActiveCalendarMonths();
    ValidateActive30DayMonths();
    // A first launch resets just the figures of the current install, so totals from a loaded
    // record survive; any other launch adds a session.
    if (saves != nullptr && saves->IsFirstLaunch())
        ResetCurrentInstallValues();
    else
        UpdateSession();
}

void PlayTimeTrackerEvents::ValidateActiveDays() {
    PlayTimeState& state = PlayTimeStatics();
    const DateTime today = NetworkDates::LocalToday();
    SaveManager* saves = SaveManager::Instance();
    // The date must be read before SaveActiveDays replaces it with today's, or no launch would
    // ever look like a new day.
    state.lastLaunch =
        saves ? NetworkDates::ParseStored(saves->Load(LastLaunchDateKey, std::string_view())) : std::nullopt;
    // Adds one for a launch on another date, however long the gap: after launches on the 1st and
    // the 5th the count is up by one, not four.
    if (state.lastLaunch && *state.lastLaunch != today) ++state.record->ActiveDays;
    SaveActiveDays();
}

void PlayTimeTrackerEvents::SaveActiveDays() {
    PlayTimeTracking& record = *PlayTimeStatics().record;
    if (SaveManager* saves = SaveManager::Instance())
        saves->Save(LastLaunchDateKey, NetworkDates::FormatGeneral(NetworkDates::LocalToday()), true);
    // Makes the very first launch count as an active day.
    if (record.ActiveDays == 0) record.ActiveDays = 1;
    SetUserProperty(UserPropertyKeys::TOTAL_NB_ACTIVE_DAYS, record.ActiveDays);
    SetUserProperty(UserPropertyKeys::DAILY_PLAYTIME, GetDailyPlaytime());
}

void PlayTimeTrackerEvents::ValidateActiveCalendarMonths() {
    PlayTimeState& state = PlayTimeStatics();
    const DateTime today = NetworkDates::LocalToday();
    // Launches on 31 January and 1 February fall in two months and add one. Comparing the year as
    // well tells May of one year from May of the next.
    if (state.lastLaunch && (state.lastLaunch->Month() != today.Month() || state.lastLaunch->Year() != today.Year()))
        ++state.record->ActiveCalendarMonths;
    SaveActiveCalendarMonths();
}

void PlayTimeTrackerEvents::SaveActiveCalendarMonths() {
    PlayTimeTracking& record = *PlayTimeStatics().record;
    if (record.ActiveCalendarMonths == 0) record.ActiveCalendarMonths = 1;
    SetUserProperty(UserPropertyKeys::TOTAL_PLAYTIME_CALENDAR_MONTHS, record.ActiveCalendarMonths);
}

// A period is over once more than 30 days have passed. Within a year, a start on day 10 is not
// over on day 40 but is on day 41. Across New Year, a start on day 354 of a 365-day year gives 365
// + 19 - 354 = 30 on day 19, not yet over, and 31 on day 20. Any other pair of years counts as
// over.
bool PlayTimeTrackerEvents::IsNew30DayPeriod(const DateTime& start, const DateTime& today) {
    const int startDay = NetworkDates::DayOfYear(start);
    const int todayDay = NetworkDates::DayOfYear(today);
    if (start.Year() == today.Year()) return startDay < todayDay - 30;
    if (start.Year() == today.Year() - 1)
        return 365 + (NetworkDates::IsLeapYear(start.Year()) ? 1 : 0) + todayDay - startDay > 30;
    return true;
}

void PlayTimeTrackerEvents::ValidateActive30DayMonths() {
    SaveManager* saves = SaveManager::Instance();
    const DateTime today = NetworkDates::LocalToday();
    const std::optional<DateTime> start =
        saves ? NetworkDates::ParseStored(saves->Load(Last30DayPeriodStartKey, std::string_view())) : std::nullopt;
    // With no stored start, today opens the first period, and the call with false still lifts a
    // count of 0 to 1.
    if (!start) {
        if (saves != nullptr) saves->Save(Last30DayPeriodStartKey, NetworkDates::FormatGeneral(today), true);
        SaveActive30DayMonths(false);
        return;
    }
    SaveActive30DayMonths(IsNew30DayPeriod(*start, today));
}

void PlayTimeTrackerEvents::SaveActive30DayMonths(bool new30DayPeriod) {
    PlayTimeTracking& record = *PlayTimeStatics().record;
    if (new30DayPeriod) {
        // The new period starts today, not where the old one ended, so a return after 100 days
        // adds one period and not three.
        ++record.Active30DayMonths;
        if (SaveManager* saves = SaveManager::Instance())
            saves->Save(Last30DayPeriodStartKey, NetworkDates::FormatGeneral(NetworkDates::LocalToday()), true);
    }
    if (record.Active30DayMonths == 0) record.Active30DayMonths = 1;
    SetUserProperty(UserPropertyKeys::TOTAL_PLAYTIME_30DAY_MONTHS, record.Active30DayMonths);
}

void PlayTimeTrackerEvents::ResetCurrentInstallValues() {
    PlayTimeTracking& record = *PlayTimeStatics().record;
    // The session count starts at 1 because this launch is itself a session.
    record.SessionsCurrentInstall = 1;
    record.TotalPlaytimeCurrentInstall = 0;
    SetUserProperty(UserPropertyKeys::TOTAL_PLAYTIME_MIN_CURRENT_INSTALL, record.TotalPlaytimeCurrentInstall);
    SetUserProperty(UserPropertyKeys::TOTAL_NB_SESSIONS_CURRENT_INSTALL, record.SessionsCurrentInstall);
}

void PlayTimeTrackerEvents::UpdateSession() {
    PlayTimeTracking& record = *PlayTimeStatics().record;
    ++record.SessionsCurrentInstall;
    SetUserProperty(UserPropertyKeys::TOTAL_NB_SESSIONS_CURRENT_INSTALL, record.SessionsCurrentInstall);
}

void PlayTimeTrackerEvents::UpdatePlayTimeTelemetry() {
    PlayTimeTracking* record = Record();
    // Without a record the minute is logged as an error and dropped.
    if (record == nullptr) {
        Engine::Debug::LogError("PlayTimeTracking not initialized from Initialization.Launch");
        return;
    }
    // Each call adds exactly one minute, whatever interval the tracker was built with.
    ++record->TotalPlaytime;
    ++record->TotalPlaytimeCurrentInstall;
    SetUserProperty(UserPropertyKeys::TOTAL_PLAYTIME_MIN, record->TotalPlaytime);
    SetUserProperty(UserPropertyKeys::TOTAL_PLAYTIME_MIN_CURRENT_INSTALL, record->TotalPlaytimeCurrentInstall);
    // The average depends on the total, so it is reported again after the total has grown.
    SetUserProperty(UserPropertyKeys::DAILY_PLAYTIME, GetDailyPlaytime());
    Advertisement::AdvertisementConsole::LogMessage(
        Advertisement::AdvertisementConsole::eLevel::INFO,
        "Save Timer: Total play time Timer " + std::to_string(record->TotalPlaytime) + " minutes");
}

int PlayTimeTrackerEvents::GetDailyPlaytime() { return CurrentRecord().DailyAverage(); }

// Each call writes the whole record, so a figure must be updated before it is passed here, or the
// old value is saved.
void PlayTimeTrackerEvents::SetUserProperty(std::string_view name, int value) {
    Analytics::TamselTelemetry::SetUserProperty(name, std::to_string(value));
    SavePlayTimeTelemetry();
}

// Uses Record() and not CurrentRecord(), so the fallback is never written over stored figures.
void PlayTimeTrackerEvents::SavePlayTimeTelemetry() {
    if (const PlayTimeTracking* record = Record()) UserDataManager::SaveString(SaveKey, record->ToJson());
}

struct PlayTimeTracker::Impl {
    std::unique_ptr<Timing::AutoTimer> timer;
};

PlayTimeTracker::PlayTimeTracker(float seconds) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->timer = std::make_unique<Timing::AutoTimer>(seconds, true);
    m_Impl->timer->SetIsHandlingPauseManager(false);
    // StartTimer ignores a timer that still counts as started, so the stop comes first to make
    // sure that the next minute begins. The callback holds this tracker's address, which stays
    // fixed because the class cannot be copied.
    m_Impl->timer->Completed().Add(Tamsel::Delegate<void(Timing::ITimer&)>(this, [this](Timing::ITimer&) {
        StopTimer();
        PlayTimeTrackerEvents::UpdatePlayTimeTelemetry();
        StartTimer();
    }));
}

PlayTimeTracker::~PlayTimeTracker() { Dispose(); }

void PlayTimeTracker::StartTimer() {
    if (!m_Impl->timer || m_Impl->timer->IsStarted()) return;
    m_Impl->timer->Start();
    Advertisement::AdvertisementConsole::LogMessage(Advertisement::AdvertisementConsole::eLevel::INFO,
                                                    "Start timer: Total play time Timer");
}

void PlayTimeTracker::StopTimer() {
    if (m_Impl->timer) m_Impl->timer->Stop();
}

bool PlayTimeTracker::IsRunning() const { return m_Impl->timer && m_Impl->timer->IsStarted(); }

// Dropping the timer lets the destructor follow an explicit Dispose without harm. Afterwards
// StartTimer and StopTimer do nothing and IsRunning answers false, so counting again takes a new
// tracker.
void PlayTimeTracker::Dispose() {
    if (!m_Impl || !m_Impl->timer) return;
    m_Impl->timer->Dispose();
    m_Impl->timer.reset();
}

}  // namespace Tamsel::CrossPromo
