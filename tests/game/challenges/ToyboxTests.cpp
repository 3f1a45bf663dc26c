// The toybox's gifts: the order, the due rule by whole days, the saved lists
// and day, the recent-item badges, and when a gift is offered after a
// challenge.

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/ToyboxConfiguration.h"
#include "game/challenges/ToyboxManager.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/RenderingTypes.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Ntp::ValidatedTime;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::TimeSpan;

// Reports onboarding as finished in each of its answers, so that it cannot be the reason a gift is
// held back.
class DoneOnboarding : public IFtuxProgress {
public:
    bool IsFtuxCompleted() const override { return true; }
    bool IsChallengeFTUXCompleted() const override { return true; }
    int CurrentFtuxStepNumber() const override { return 99990; }
};

// Time is set by the tests and not by the machine, and a second Start plays the part of the next
// run of the game: a new manager that knows just what was saved.
class ToyboxTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterChallengeTypes();
        // Close to the end of the year on purpose: a test that adds a few days crosses into the
        // next one.
        SetClock(DateTime(2026, 12, 29, 9, 30, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));
    }
    void TearDown() override {
        // The reference is static and would outlive the fixture, leaving later tests on this
        // test's date.
        ValidatedTime::ClearTrustedReference();
        StatusTest::TearDown();
    }
    /// The validated clock at that UTC time.
    static void SetClock(const DateTime& utc) { ValidatedTime::SetTrustedReference(utc); }
    // Counts from the validated time as it stands, so repeated calls add up.
    static void AddDays(int days) { SetClock(ValidatedTime::UtcTime() + TimeSpan(days, 0, 0, 0)); }

    std::unique_ptr<ToyboxManager> Start() {
        auto toybox = std::make_unique<ToyboxManager>();
        toybox->Initialize();
        return toybox;
    }
    // The fallback text tells a key that was not saved from one saved as an empty list.
    std::string Saved(std::string_view key) { return Saves().Load(key, std::string_view("<none>")); }
};

TEST_F(ToyboxTest, FirstRunGivesThePiecesInOrderOneADayAndNoneTwice) {
    auto toybox = Start();
    const auto& order = toybox->GetToyboxConfiguration()->OrderedUnlockableTrackPieces;
    ASSERT_GE(order.size(), 3u);
    // Copied as strings because `order` refers into the configuration of this manager, which is
    // replaced further down.
    const std::string a = order[0], b = order[1];
    EXPECT_TRUE(toybox->IsRewardAvailable());
    EXPECT_EQ(toybox->AmountCompletedChallengesToShowToybox(), 1);

    toybox->LoadCurrentToyboxReward();
    EXPECT_TRUE(toybox->HasLoadedReward());
    EXPECT_EQ(toybox->LoadedToyboxItemId(), a);
    // An ID in a saved list is followed by a slash, the last one too, so one gift reads as the ID
    // and "/".
    EXPECT_EQ(Saved(ToyboxManager::UNLOCKED_REWARDS_SAVE_KEY), a + "/");
    EXPECT_EQ(Saved(ToyboxManager::RECENT_NEW_ITEMS_SAVE_KEY), a + "/");
    DateTime midnight;
    // Fills in the start of the current day. The day of the gift is saved as that midnight and not
    // as the moment of giving, so the time of day does not delay the next gift.
    ValidatedTimeService::UpdateLastNewDayDateTime(midnight);
    EXPECT_EQ(Saved(ToyboxManager::LAST_DAY_REWARDED_SAVE_KEY), ValidatedTimeService::FormatSavedDateTime(midnight));
    EXPECT_EQ(Saved(ToyboxManager::LAST_DAY_REWARDED_SAVE_KEY).find('/'), std::string::npos) << "invariant text";
    // One completed challenge is enough before the first gift; after it the count is three.
    EXPECT_EQ(toybox->AmountCompletedChallengesToShowToybox(), 3);
    EXPECT_FALSE(toybox->IsRewardAvailable()) << "nothing more the same day";
    // Loading again on the same day must not unlock a second piece; the list keeps its one entry.
    toybox->LoadCurrentToyboxReward();
    EXPECT_EQ(toybox->UnlockedRewards().size(), 1u);

    // The next start, as the reward progression takes its hand-over key: A is not given again.
    Saves().Remove(ToyboxManager::UNLOCKED_REWARDS_SAVE_KEY);
    toybox = Start();
    // The key with the unlocked list was just removed, so the list has to come back from other
    // saved data. Without that, the first piece would be given once more.
    EXPECT_EQ(toybox->UnlockedRewards(), std::vector<std::string>{a});
    EXPECT_FALSE(toybox->IsRewardAvailable());
    AddDays(1);
    EXPECT_TRUE(toybox->IsRewardAvailable());
    EXPECT_EQ(toybox->GetNextAvailableReward(), b);
}

TEST_F(ToyboxTest, AfterTheFirstGiftsTheIntervalIsTwoDays) {
    auto toybox = Start();
    auto& order = toybox->GetToyboxConfiguration()->OrderedUnlockableTrackPieces;
    // Cut to four pieces, so that one is left after the three early gifts. Reading `order` on the
    // right is fine: the strings are copied into the new list before the old one is replaced.
    order = {order[0], order[1], order[2], "1x1_Straight"};
    // The gifts fall on 29, 30 and 31 December, one day apart, and the clock stands at 1 January
    // after the loop.
    for (std::size_t gift = 0; gift < 3; ++gift) {
        ASSERT_TRUE(toybox->IsRewardAvailable()) << gift;
        toybox->LoadCurrentToyboxReward();
        EXPECT_EQ(toybox->UnlockedRewards().back(), order[gift]);
        AddDays(1);
    }
    EXPECT_FALSE(toybox->IsRewardAvailable()) << "one day is not enough after three gifts";
    // Now 2 January, two whole days after the third gift.
    AddDays(1);
    EXPECT_TRUE(toybox->IsRewardAvailable());
    toybox->UnlockAllTrackPieces();
    EXPECT_FALSE(toybox->IsRewardAvailable()) << "every piece given";
    EXPECT_EQ(toybox->GetNextAvailableReward(), "");
}

TEST_F(ToyboxTest, WholeDaysFollowTheCalendarAcrossYearEndsAndClockChanges) {
    // Expected values as Python's datetime gives them for naive local times:
    // (to - from).days, truncated toward zero like the total.
    struct Case {
        DateTime from, to;
        int days;
    };
    // The clock-change rows would differ if real hours were counted. From 27 March to 29 March
    // 00:30 is 48.5 hours by the calendar but 47.5 in real time, which would give 1 instead of 2;
    // 30 October to 31 October 23:00 is 47 hours by the calendar but 48 in real time, which would
    // give 2 instead of 1.
    const Case cases[] = {
        {DateTime(2026, 12, 31), DateTime(2027, 1, 1, 0, 0, 1), 1},
        {DateTime(2026, 12, 31), DateTime(2026, 12, 31, 23, 59, 59), 0},
        {DateTime(2026, 12, 30), DateTime(2027, 1, 1, 8, 0, 0), 2},
        {DateTime(2027, 3, 27), DateTime(2027, 3, 29, 0, 30, 0), 2},    // clocks go forward on 28 March
        {DateTime(2027, 10, 30), DateTime(2027, 10, 31, 23, 0, 0), 1},  // and back on 31 October
        {DateTime(2028, 2, 28), DateTime(2028, 3, 1), 2},               // a leap year
        {DateTime(), DateTime(2026, 12, 29), 739978},                   // never rewarded
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToyboxManager::WholeDaysBetween(c.from, c.to), c.days)
            << ValidatedTimeService::FormatSavedDateTime(c.to);
}

TEST_F(ToyboxTest, OlderCultureTextOfTheDayIsReadOnceAndRewritten) {
    Saves().Save(ToyboxManager::LAST_DAY_REWARDED_SAVE_KEY, std::string_view("12/28/2026 12:00:00 AM"));
    auto toybox = Start();
    EXPECT_EQ(toybox->LastDayRewarded(), DateTime(2026, 12, 28));
    // The new form is written by the start itself, with no gift given, so the old text needs to be
    // understood just once.
    EXPECT_EQ(Saved(ToyboxManager::LAST_DAY_REWARDED_SAVE_KEY), "2026-12-28T00:00:00");
    {
        Engine::ScopedLogCapture log;
        Saves().Save(ToyboxManager::LAST_DAY_REWARDED_SAVE_KEY, std::string_view("28.12.2026 garbage"));
        toybox = Start();
        // Text that cannot be read counts as never rewarded, so a damaged save makes a gift due
        // instead of blocking it.
        EXPECT_EQ(toybox->LastDayRewarded(), DateTime());
        EXPECT_TRUE(log->Contains("Unreadable day of the last gift"));
    }
}

TEST_F(ToyboxTest, GiftsAreOfferedAfterEnoughChallengesToday) {
    RacingServices::Set<IFtuxProgress>(std::make_shared<DoneOnboarding>());
    auto challenges = std::make_shared<ChallengeProgressionManager>();
    // Both services are set before the toybox starts and before it is asked about an award, which
    // depends on today's completed challenges.
    RacingServices::Set(challenges);
    auto toybox = Start();
    challenges->Record().ChallengesCompletedToday = 1;
    EXPECT_TRUE(toybox->ShouldAwardToybox());  // before the first gift, after every challenge
    toybox->UnlockNextTrackPieces();
    AddDays(1);
    // Makes sure a gift is due by the calendar, so that the two answers below depend on the
    // challenge count alone.
    ASSERT_TRUE(toybox->IsRewardAvailable());
    challenges->Record().ChallengesCompletedToday = 3;
    EXPECT_TRUE(toybox->ShouldAwardToybox());
    // With a step of three, 3 gives a gift and 4 does not: having passed the count is not enough.
    challenges->Record().ChallengesCompletedToday = 4;
    EXPECT_FALSE(toybox->ShouldAwardToybox());
}

TEST_F(ToyboxTest, GiftVisualArrivesOnTheUILayerAndBadgesGoOnceSeen) {
    auto toybox = Start();
    int loaded = 0;
    // Added before the load starts, so the one notification cannot be missed.
    toybox->OnToyboxAssetLoaded().Add(Tamsel::Delegate<void()>(&loaded, [&loaded] { ++loaded; }));
    toybox->LoadCurrentToyboxReward();
    Frames(8);
    EXPECT_EQ(loaded, 1);
    AssetVisual* visual = toybox->LoadedToyboxItemVisual();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->gameObject()->layer(), Engine::LayerMask::NameToLayer("UI"));
    const std::string id = toybox->LoadedToyboxItemId();
    // A precondition for the rest: the badge must be there before its removal can mean something.
    ASSERT_TRUE(toybox->IsRecentNewItem(id));

    Engine::Camera* gui = (*Tamsel::Cameras::CameraManager::Instance())[Tamsel::Cameras::CameraManager::GUICameraName];
    ASSERT_NE(gui, nullptr);
    // The points below are built from the camera's own position and direction, so they hold
    // wherever the camera stands.
    const Engine::Vector3 eye = gui->transform()->position();
    const Engine::Vector3 ahead = gui->transform()->forward();
    toybox->SetRecentNewItemToSeen(id, eye - ahead * 10.0f);                                // behind the camera
    toybox->SetRecentNewItemToSeen(id, eye + ahead * 20.0f + Engine::Vector3(5000, 0, 0));  // beside the view
    // Longer than the second after which a badge goes, so a point wrongly taken as visible would
    // have lost it by now.
    Frames(90);
    EXPECT_TRUE(toybox->IsRecentNewItem(id));
    // Called once; the frames that follow do the counting, so the manager goes on watching the
    // item by itself.
    toybox->SetRecentNewItemToSeen(id, eye + ahead * 20.0f);
    Frames(30);
    EXPECT_TRUE(toybox->IsRecentNewItem(id)) << "still on screen for less than a second";
    // Together with the 30 frames before, 70 on screen, which is past one second.
    Frames(40);
    EXPECT_FALSE(toybox->IsRecentNewItem(id));
    EXPECT_EQ(Saved(ToyboxManager::RECENT_NEW_ITEMS_SAVE_KEY), "");
    toybox->CleanUp();
    EXPECT_EQ(toybox->LoadedToyboxItemVisual(), nullptr);
}

}  // namespace
