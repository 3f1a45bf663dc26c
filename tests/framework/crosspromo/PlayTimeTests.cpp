// The play-time record: active days, calendar months and 30-day periods by
// launch date, sessions and minutes of this install, the move from the older
// storage, and the minute counter on unscaled frames.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/PlayTimeTrackerEvents.h"
#include "framework/crosspromo/network/NetworkDates.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"

namespace {

using CrossPromoTesting::DateTime;
using Tamsel::CrossPromo::PlayTimeTrackerEvents;
using Tamsel::CrossPromo::PlayTimeTracking;
using Tamsel::UserData::UserDataManager;

// These tests act out launches of the game and compare what PlayTimeTrackerEvents leaves behind in
// the record in memory, the saved text and dates, and the telemetry properties. A launch test
// first seeds the saves, then calls LaterLaunch() unless it plays the install's first launch, sets
// today's date where it matters, and calls Initialize(), which does the counting. The order is
// binding, because Initialize() works from the saves and the date it finds at that moment. The
// period rule and the JSON reader need no launch, so they are tested without the fixture.
class PlayTimeTest : public CrossPromoTesting::CrossPromoTest {
protected:
    // Noon lets the tests notice a time of day that slips into a saved date: the period test
    // passes noon on 10 February and expects "02/10/2026 00:00:00" back.
    static DateTime Day(int year, int month, int day) {
        return DateTime(year, month, day, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc);
    }
    static void Stored(const PlayTimeTracking& record) {
        UserDataManager::SaveString(PlayTimeTrackerEvents::SaveKey, record.ToJson());
    }
    // Dereferences the tracker's pointer unchecked, so call it only after Initialize().
    static const PlayTimeTracking& Record() { return *PlayTimeTrackerEvents::Record(); }
};

// With 30 January as the last launch, a launch on the same date leaves 3 days and 2 months, 31
// January adds a day only, and 1 February adds both a day and a month.
TEST_F(PlayTimeTest, DaysAndMonthsCountByTheLastLaunchsDate) {
    struct Case {
        DateTime today;
        int days;
        int months;
    };
    // Last launch on 30 January; each case is a launch of its own.
    for (const Case& c : {Case{Day(2026, 1, 30), 3, 2}, Case{Day(2026, 1, 31), 4, 2}, Case{Day(2026, 2, 1), 4, 3}}) {
        SCOPED_TRACE(Tamsel::Network::NetworkDates::Format(c.today));
        // Reruns the fixture by hand so that each case starts from clean saves; otherwise the
        // second case would find the record and launch date the first one wrote. GoogleTest's own
        // SetUp and TearDown around the body keep the calls paired.
        TearDown();
        SetUp();
        PlayTimeTracking before;
        before.ActiveDays = 3;
        before.ActiveCalendarMonths = 2;
        before.SessionsCurrentInstall = 5;
        Stored(before);
        Saves().Save(PlayTimeTrackerEvents::LastLaunchDateKey, std::string("01/30/2026 00:00:00"));
        // Without this call Initialize() would take the launch for the install's first one and
        // restart the session count instead of raising it from 5 to 6.
        LaterLaunch();
        SetToday(c.today);
        PlayTimeTrackerEvents::Initialize();
        EXPECT_EQ(Record().ActiveDays, c.days);
        EXPECT_EQ(Record().ActiveCalendarMonths, c.months);
        // Sessions rise with each launch, also in the first case, where the date has not changed.
        EXPECT_EQ(Record().SessionsCurrentInstall, 6);
        EXPECT_EQ(Property("TOTAL_NB_ACTIVE_DAYS"), std::to_string(c.days));
        EXPECT_EQ(Saves().Load(PlayTimeTrackerEvents::LastLaunchDateKey, std::string_view()),
                  Tamsel::Network::NetworkDates::FormatGeneral(c.today));
        // Parses the saved text instead of asking Record() again, which proves that the new count
        // was written back and not just held in memory.
        EXPECT_EQ(nlohmann::json::parse(UserDataManager::LoadString(PlayTimeTrackerEvents::SaveKey))["ActiveDays"],
                  c.days);
    }
}

TEST(PlayTimePeriods, ANewPeriodStartsAfterMoreThanThirtyDays) {
    struct Case {
        DateTime start;
        DateTime today;
        bool fresh;
    };
    // Day 1 is 1 January itself, hence the subtraction: day 10 gives 10 January, day 40 gives 9
    // February and day 41 gives 10 February.
    const auto dayOfYear = [](int year, int day) {
        return DateTime(year, 1, 1) + Tamsel::Platform::TimeSpan::FromDays(day - 1);
    };
    // Exactly 30 days (day 10 to day 40) stay in the period and 31 days start a new one, also
    // across New Year: 1 December to 1 January is 31 days, 15 December to 1 January only 17. A
    // start that lies after today counts as ended too, so a clock set back cannot hold a period
    // open.
    for (const Case& c :
         {Case{dayOfYear(2026, 10), dayOfYear(2026, 40), false}, Case{dayOfYear(2026, 10), dayOfYear(2026, 41), true},
          Case{DateTime(2025, 12, 1), DateTime(2026, 1, 1), true},
          Case{DateTime(2025, 12, 15), DateTime(2026, 1, 1), false},
          Case{DateTime(2027, 3, 1), DateTime(2026, 3, 1), true},
          Case{DateTime(2024, 3, 1), DateTime(2026, 3, 1), true}})
        EXPECT_EQ(PlayTimeTrackerEvents::IsNew30DayPeriod(c.start, c.today), c.fresh)
            << Tamsel::Network::NetworkDates::Format(c.start) << " to "
            << Tamsel::Network::NetworkDates::Format(c.today);
}

TEST_F(PlayTimeTest, APeriodThatEndedCountsOneAndStartsToday) {
    Saves().Save(PlayTimeTrackerEvents::Last30DayPeriodStartKey, std::string("01/10/2026 00:00:00"));
    LaterLaunch();
    SetToday(Day(2026, 2, 10));  // day 41
    PlayTimeTrackerEvents::Initialize();
    // No record was stored beforehand, so the fresh record's single period grows to 2.
    EXPECT_EQ(Record().Active30DayMonths, 2);
    EXPECT_EQ(Saves().Load(PlayTimeTrackerEvents::Last30DayPeriodStartKey, std::string_view()), "02/10/2026 00:00:00");
    EXPECT_EQ(Property("TOTAL_PLAYTIME_30DAY_MONTHS"), "2");
}

TEST_F(PlayTimeTest, AReinstallKeepsTheTotalAndRestartsThisInstallsFigures) {
    PlayTimeTracking before;
    before.TotalPlaytime = 125;
    before.TotalPlaytimeCurrentInstall = 40;
    before.ActiveDays = 4;
    before.SessionsCurrentInstall = 9;
    Stored(before);
    // The average below depends on this date not adding a day: a fifth active day would make it
    // 125 / 5 = 25 instead of 31.
    Saves().Save(PlayTimeTrackerEvents::LastLaunchDateKey,
                 Tamsel::Network::NetworkDates::FormatGeneral(Day(2026, 3, 10)));
    PlayTimeTrackerEvents::Initialize();  // the install's first launch
    EXPECT_EQ(Record().TotalPlaytime, 125);
    EXPECT_EQ(Record().TotalPlaytimeCurrentInstall, 0);
    EXPECT_EQ(Record().SessionsCurrentInstall, 1);
    EXPECT_EQ(Property("DAILY_PLAYTIME"), "31") << "125 minutes over 4 days";
    EXPECT_EQ(PlayTimeTracking::Current().TotalPlaytime, 125) << "what the launch telemetry reads";
}

TEST_F(PlayTimeTest, OldSaveKeysAreTakenOverOnce) {
    Saves().Save(PlayTimeTrackerEvents::OldSaveKeys::ActiveDays, 6);
    Saves().Save(PlayTimeTrackerEvents::OldSaveKeys::TotalPlayTime, 300);
    Saves().Save(PlayTimeTrackerEvents::OldSaveKeys::TotalPlayTimeCurrentInstall, 20);
    Saves().Save(PlayTimeTrackerEvents::OldSaveKeys::SessionsCurrentInstall, 4);
    LaterLaunch();
    PlayTimeTrackerEvents::Initialize();
    // No last launch date is saved here, and the launch still leaves the 6 days as they were taken
    // over.
    EXPECT_EQ(Record().ActiveDays, 6);
    EXPECT_EQ(Record().TotalPlaytime, 300);
    EXPECT_EQ(Record().TotalPlaytimeCurrentInstall, 20);
    // The launch that moves the old values also counts as a session itself: 4 + 1.
    EXPECT_EQ(Record().SessionsCurrentInstall, 5);
    const auto stored = nlohmann::json::parse(UserDataManager::LoadString(PlayTimeTrackerEvents::SaveKey));
    EXPECT_EQ(stored["TotalPlaytime"], 300);
    // DailyPlayTime and the two month counts had no old value saved in this test, yet the new
    // record has to write them as well.
    for (const char* key :
         {"TotalPlaytimeCurrentInstall", "DailyPlayTime", "ActiveCalendarMonths", "Active30DayMonths"})
        EXPECT_TRUE(stored.contains(key)) << key;
}

TEST_F(PlayTimeTest, AMinuteOfUnscaledFramesCountsOneMinuteAndATickBeforeStartCountsNothing) {
    {
        // The capture is confined to this block, so it covers only the tick made before
        // Initialize().
        Engine::ScopedLogCapture log;
        PlayTimeTrackerEvents::UpdatePlayTimeTelemetry();
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "PlayTimeTracking not initialized"));
    }
    LaterLaunch();
    PlayTimeTrackerEvents::Initialize();
    Tamsel::Advertisement::AdvertisementHelper::StartPlaytimeTracker();
    // At scale zero, scaled time stands still, so a counter that used it would never reach a
    // minute.
    Engine::Time::setTimeScale(0.0f);
    // 239 frames of 0.25 s make 59.75 s, just short of a minute. The two frames after them reach
    // 60.25 s, so the check does not hang on the exact frame that crosses the mark.
    Frames(239, 0.25f);
    EXPECT_EQ(Record().TotalPlaytime, 0);
    Frames(2, 0.25f);
    EXPECT_EQ(Record().TotalPlaytime, 1) << "unscaled time runs while the game is paused";
    EXPECT_EQ(Property("TOTAL_PLAYTIME_MIN"), "1");
    // Another 240 frames bring the sum to 120.25 s, enough for a second minute only if the
    // countdown was set again after the first.
    Frames(240, 0.25f);
    EXPECT_EQ(Record().TotalPlaytimeCurrentInstall, 2) << "the countdown starts again";
}

// A member of the wrong type and a root that is no object must both raise std::invalid_argument,
// so a caller needs to catch one type only. A member that is merely absent is no error and takes
// its default, here 1 session.
TEST(PlayTimeRecord, AnUnreadableTextIsRefused) {
    EXPECT_THROW(PlayTimeTracking::FromJson(R"({"ActiveDays": "x"})"), std::invalid_argument);
    EXPECT_THROW(PlayTimeTracking::FromJson("[1]"), std::invalid_argument);
    EXPECT_EQ(PlayTimeTracking::FromJson(R"({"ActiveDays": 3})").SessionsCurrentInstall, 1);
}

}  // namespace
