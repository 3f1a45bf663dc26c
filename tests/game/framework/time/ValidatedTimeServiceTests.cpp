/*
 * Drives the service that detects the start of a new local day. A test stores a last-seen day
 * through the save manager, has the service load it, sets the validated clock and asks for a
 * check. What happened is read from the return value, from a counter raised by the service's
 * event, and from the saved text. Frames also move the validated clock on, which matters for the
 * tests that let time run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Ntp::ValidatedTime;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::eDateTimeKind;
using Tamsel::Racing::ValidatedTimeService;

DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, 0, eDateTimeKind::Local);
}

class ValidatedTimeServiceTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        // The engine fixture has to be set up first, because the save manager and the service's
        // game object are created in it.
        EngineTest::SetUp();
        (void)Saves();  // the app's save manager exists from start-up on
        service = Engine::GameObject::Create("Clock")->AddComponent<ValidatedTimeService>();
        service->OnNewDayRefreshed().Add(Tamsel::Delegate<void()>(this, [this] { ++raised; }));
    }

    /// The validated clock reads this local time from now on.
    static void SetNow(const DateTime& localTime) { ValidatedTime::SetTrustedReference(localTime); }
    static Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }
    static std::string SavedText() {
        // The empty fallback means that a day never saved reads as an empty text.
        return Saves().Load(ValidatedTimeService::SAVE_LAST_NEW_DAY_DATE_TIME_KEY, std::string_view());
    }
    /// A service that loaded the stored day.
    void LoadStoredDay(std::string_view text) {
        // The text must be stored before Initialize, which is what reads it. Initialize may run
        // again on the same service, and the table test below relies on that.
        Saves().Save(ValidatedTimeService::SAVE_LAST_NEW_DAY_DATE_TIME_KEY, text);
        service->Initialize();
    }

    // Owned by its game object in the engine, so the fixture never deletes it.
    ValidatedTimeService* service = nullptr;
    int raised = 0;
};

TEST_F(ValidatedTimeServiceTest, NewDayIsFoundAtTheNextMidnightNotAMinuteBefore) {
    LoadStoredDay("2024-03-09T00:00:00");
    ASSERT_EQ(service->LastNewDayTime(), Local(2024, 3, 9));

    SetNow(Local(2024, 3, 9, 23, 59));
    EXPECT_FALSE(service->UpdateNewDayStatus(true));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(service->LastNewDayTime(), Local(2024, 3, 9));

    // Midnight itself already belongs to the new day, so the boundary is inclusive.
    SetNow(Local(2024, 3, 10));
    EXPECT_TRUE(service->UpdateNewDayStatus(true));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(service->LastNewDayTime(), Local(2024, 3, 10));
    EXPECT_EQ(SavedText(), "2024-03-10T00:00:00");
    // The same day again finds nothing.
    EXPECT_FALSE(service->UpdateNewDayStatus(true));
    EXPECT_EQ(raised, 1);
}

TEST_F(ValidatedTimeServiceTest, FirstCheckWithoutAStoredDayRecordsTodayAndRaisesNothing) {
    service->Initialize();  // nothing saved: the minimum date-time
    ASSERT_EQ(service->LastNewDayTime(), DateTime());
    SetNow(Local(2024, 3, 9, 15, 30));
    // The result says that the stored day changed, not that the event was raised. On a first run
    // there is no earlier day, so handlers hear nothing.
    EXPECT_TRUE(service->UpdateNewDayStatus(true));
    EXPECT_EQ(raised, 0);
    // The day is kept as its midnight: a check at 15:30 stores 00:00 of the same date.
    EXPECT_EQ(service->LastNewDayTime(), Local(2024, 3, 9));
    EXPECT_EQ(SavedText(), "2024-03-09T00:00:00");
}

TEST_F(ValidatedTimeServiceTest, CheckWithoutCallbacksStoresTheDaySilently) {
    LoadStoredDay("2024-03-09T00:00:00");
    SetNow(Local(2024, 3, 11, 8, 0));
    EXPECT_TRUE(service->UpdateNewDayStatus(false));
    EXPECT_EQ(raised, 0);
    // Two midnights have passed since the 9th, and one check goes straight to the current day
    // instead of stepping through the 10th.
    EXPECT_EQ(service->LastNewDayTime(), Local(2024, 3, 11));
    EXPECT_EQ(SavedText(), "2024-03-11T00:00:00");
}

TEST_F(ValidatedTimeServiceTest, TimeLeftAndRatioFollowTheStoredDay) {
    LoadStoredDay("2024-03-09T00:00:00");
    SetNow(Local(2024, 3, 9, 6, 0));
    // The ratio is the share of the day gone since the stored midnight: 6 of 24 hours is 0.25,
    // which leaves 18 hours.
    EXPECT_DOUBLE_EQ(service->GetRatioTimeLeftUntilNewDay(), 0.25);
    EXPECT_DOUBLE_EQ(service->GetTimeLeftUntilNewDay().TotalHours(), 18.0);
    SetNow(Local(2024, 3, 10, 12, 0));  // overdue by half a day
    // Neither value is clamped. 36 hours after the stored midnight the ratio is 36 / 24 = 1.5 and
    // the time left is 24 - 36 = -12 hours, so callers must expect both.
    EXPECT_DOUBLE_EQ(service->GetRatioTimeLeftUntilNewDay(), 1.5);
    EXPECT_LT(service->GetTimeLeftUntilNewDay().Ticks(), 0);
}

TEST_F(ValidatedTimeServiceTest, TriggerNewDayEventRaisesWithoutTouchingTheStoredDay) {
    LoadStoredDay("2024-03-09T00:00:00");
    service->TriggerNewDayEvent();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(service->LastNewDayTime(), Local(2024, 3, 9));
}

TEST_F(ValidatedTimeServiceTest, AutoUpdatingFindsTheDayAsRealTimePassesTheMidnight) {
    LoadStoredDay("2024-03-09T00:00:00");
    SetNow(Local(2024, 3, 9, 23, 59, 59));
    Frame(0.5f);
    EXPECT_EQ(raised, 0);  // not auto-updating: nothing checks
    service->SetIsAutoUpdating(true);
    Frame(0.25f);
    EXPECT_EQ(raised, 0);
    // The clock has reached 23:59:59.75 by now. The first of these frames takes it to 00:00:00.25
    // and raises the event, and the second finds the same day and must not raise it again.
    Frames(2, 0.5f);  // the validated clock passes midnight
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(service->LastNewDayTime(), Local(2024, 3, 10));
}

TEST_F(ValidatedTimeServiceTest, StoredTextsOfEveryFormReadBackAndUnreadableOnesCountAsNever) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // In the slashed form the month comes first, 12 AM is hour 0 and 1 PM is hour 13. A first
    // number of 13 is therefore rejected and not taken as a day.
    const Case cases[] = {
        {"2024-03-09T00:00:00", Local(2024, 3, 9)},
        {"2024-03-09T00:00:00.0000000", Local(2024, 3, 9)},
        {"3/9/2024 12:00:00 AM", Local(2024, 3, 9)},  // the older culture form
        {"12/31/2023 1:05:09 PM", Local(2023, 12, 31, 13, 5, 9)},
        {"2024-03-09 00:00:00", Local(2024, 3, 9)},
        {"", DateTime()},
        {"09.03.2024 00:00:00", DateTime()},  // a culture form no longer read
        {"2024-02-30T00:00:00", DateTime()},  // no such day
        {"13/1/2024 1:00:00 AM", DateTime()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same service loads every row, so an unreadable text must reset the day to the
        // minimum and not leave the previous row's value in place.
        LoadStoredDay(c.text);
        EXPECT_EQ(service->LastNewDayTime(), c.expected);
    }
}

TEST_F(ValidatedTimeServiceTest, CleanUpSavesStopsAutoUpdatingAndDropsHandlers) {
    LoadStoredDay("2024-03-09T00:00:00");
    service->SetIsAutoUpdating(true);
    service->CleanUp();
    EXPECT_FALSE(service->IsAutoUpdating());
    EXPECT_EQ(SavedText(), "2024-03-09T00:00:00");
    // Triggering raises the event regardless of the date, so a counter still at 0 shows that the
    // handler is gone.
    service->TriggerNewDayEvent();
    EXPECT_EQ(raised, 0);
}

TEST_F(ValidatedTimeServiceTest, WithoutASaveManagerNothingIsReadOrWritten) {
    Engine::Object::DestroyImmediate(Saves().gameObject());
    ASSERT_TRUE(Tamsel::Saving::SaveManager::IsInstanceNull());
    service->Initialize();
    SetNow(Local(2024, 3, 9, 15, 30));
    // The new day is still found, since the comparison needs only the day held in memory.
    EXPECT_TRUE(service->UpdateNewDayStatus(true));
    // The check must not bring a save manager into being just to store the day.
    EXPECT_TRUE(Tamsel::Saving::SaveManager::IsInstanceNull());
}

TEST_F(ValidatedTimeServiceTest, RegistersItselfUnderItsOwnClass) {
    service->RegisterToRacingServices();
    EXPECT_EQ(Tamsel::Racing::RacingServices::Get<ValidatedTimeService>(), service);
}

TEST_F(ValidatedTimeServiceTest, ValidatedClockAddsTheRealTimeSinceItsReference) {
    ValidatedTime::SetTrustedReference(DateTime(2024, 3, 9, 12, 0, 0, 0, eDateTimeKind::Utc));
    Frames(4, 0.5f);
    // Four frames of half a second add 2 seconds to the reference of 12:00:00.
    EXPECT_EQ(ValidatedTime::UtcTime(), DateTime(2024, 3, 9, 12, 0, 2, 0, eDateTimeKind::Utc));
    EXPECT_EQ(ValidatedTime::LocalTime().Kind(), eDateTimeKind::Local);
    ValidatedTime::ClearTrustedReference();
    EXPECT_FALSE(ValidatedTime::HasTrustedReference());
}

}  // namespace
