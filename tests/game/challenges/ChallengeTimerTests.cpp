// The challenge clock: whole seconds of active play, stopped five seconds
// after the last touch, the pause and resume of the race's pause menu, the
// puzzle's minimum second, the reset, and the three challenge events' shared
// instances.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/pausing/PauseManager.h"
#include "game/challenges/ChallengeTimer.h"
#include "game/challenges/PuzzleTimer.h"
#include "game/framework/events/ChallengeGameEvents.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "tests/framework/flow_ui/input/TouchTestScreen.h"
#include "tests/support/TelemetryTrackers.h"

namespace {

using Tamsel::Racing::ChallengeTimer;
using Tamsel::Racing::PuzzleTimer;
using eChallengeType = Tamsel::Racing::GameEnums::eChallengeType;

// Touches are sent through the base class's `manager`, and time passes only through Advance, so
// the results do not depend on the real clock.
class ChallengeTimerTest : public TouchTesting::TouchScreenTest {
protected:
    void SetUp() override {
        TouchScreenTest::SetUp();
        // The trackers are created after the base set-up and destroyed before the base tear-down,
        // so they live entirely within it.
        telemetry.emplace();
    }
    void TearDown() override {
        telemetry.reset();
        TouchScreenTest::TearDown();
    }
    /// Advances the timer by `seconds` in frames of a tenth of a second.
    static void Advance(ChallengeTimer& timer, float seconds) {
        // Adding 0.5 rounds to the nearest frame count. A product that falls just short of a whole
        // number would otherwise lose a frame; 2.5 seconds gives 25.5, cut to 25 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) timer.UpdateTimer(0.1f);
    }
    // An empty event will do, because the timer tests depend on when a touch begins and ends, not
    // where.
    void TouchBegins() { manager->OnTouchBegan(Tamsel::Input::TouchEvent{}); }
    void TouchEnds() { manager->OnTouchEnded(Tamsel::Input::TouchEvent{}); }

    std::optional<GameTesting::TelemetryTrackers> telemetry;
};

TEST_F(ChallengeTimerTest, CountsActivePlayInWholeSecondsAndStopsFiveSecondsAfterTheLastTouch) {
    ChallengeTimer timer;
    timer.Initialize();
    timer.StartTimer();
    Advance(timer, 5.0f);
    EXPECT_EQ(timer.SecondsSpent(), 5) << "untouched, the first five seconds count";
    Advance(timer, 10.0f);
    EXPECT_EQ(timer.SecondsSpent(), 5) << "then counting stops until a touch";
    EXPECT_EQ(telemetry->Challenge().ChallengeDurationInSeconds, 5);

    TouchBegins();
    // 20 seconds are added to the 5 counted so far. The five-second limit does not run while the
    // finger is down.
    Advance(timer, 20.0f);
    EXPECT_EQ(timer.SecondsSpent(), 25) << "a held touch keeps counting";
    TouchEnds();
    // Of these 8 seconds only the first five count, so 25 becomes 30.
    Advance(timer, 8.0f);
    EXPECT_EQ(timer.SecondsSpent(), 30) << "five more seconds after the release";
    timer.CleanUp();
    // CleanUp has to take the timer off the touch events, because the timer is a local and a later
    // touch would otherwise call a destroyed object.
    EXPECT_EQ(manager->OnTouchBegan.Count(), 0u);
}

TEST_F(ChallengeTimerTest, PauseHoldsTheCountAndResumeCountsOnWithoutATouch) {
    ChallengeTimer timer;
    timer.Initialize();
    timer.StartTimer();
    // 2.5 seconds show as 2, since only whole seconds are reported.
    Advance(timer, 2.5f);
    timer.Pause();
    Advance(timer, 10.0f);
    EXPECT_EQ(timer.SecondsSpent(), 2);
    TouchBegins();
    Advance(timer, 1.0f);
    EXPECT_EQ(timer.SecondsSpent(), 2) << "no touches are heard while paused";
    timer.Resume();
    // The held 2.5 seconds plus 20 make 22.5, reported as 22. Without the resume, an untouched
    // timer would have stopped after five seconds.
    Advance(timer, 20.0f);
    EXPECT_EQ(timer.SecondsSpent(), 22) << "the part second goes on and the pause timer stays stopped";
    timer.CleanUp();
}

TEST_F(ChallengeTimerTest, TheGlobalPauseCountsNothing) {
    ChallengeTimer timer;
    timer.Initialize();
    timer.StartTimer();
    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    pause.Pause();
    Advance(timer, 3.0f);
    // The pause manager is one shared instance, so it is resumed here to keep the pause from
    // reaching later tests.
    pause.Resume();
    EXPECT_EQ(timer.SecondsSpent(), 0);
    timer.CleanUp();
}

TEST_F(ChallengeTimerTest, StopKeepsTheSecondsAndResetCountsFromZero) {
    ChallengeTimer timer;
    timer.Initialize();
    timer.StartTimer();
    Advance(timer, 3.0f);
    timer.StopTimer();
    Advance(timer, 3.0f);
    EXPECT_EQ(timer.SecondsSpent(), 3);
    // Stopping keeps the 3 seconds for reading; the reset drops them, and counting begins again
    // with the next StartTimer.
    timer.ResetTimer();
    EXPECT_EQ(timer.SecondsSpent(), 0);
    timer.StartTimer();
    Advance(timer, 2.0f);
    EXPECT_EQ(timer.SecondsSpent(), 2);
    timer.CleanUp();
}

TEST_F(ChallengeTimerTest, APuzzleCountsAtLeastOneSecond) {
    struct Case {
        float played;
        int expected;
    };
    // 0 and 0.5 seconds are raised to 1, while 1 and 3 stay as they are: the minimum replaces a
    // zero and adds nothing to longer play.
    for (const Case c : std::vector<Case>{{0.0f, 1}, {0.5f, 1}, {1.0f, 1}, {3.0f, 3}}) {
        SCOPED_TRACE(c.played);
        PuzzleTimer timer;
        timer.Initialize();
        timer.StartTimer();
        Advance(timer, c.played);
        timer.StopTimer();
        EXPECT_EQ(timer.SecondsSpent(), c.expected);
        EXPECT_EQ(telemetry->Challenge().PuzzleChallengeDurationInSeconds, c.expected);
        timer.ResetTimer();
        // The minimum does not apply after a reset, so an unplayed timer reads 0 and not 1.
        EXPECT_EQ(timer.SecondsSpent(), 0);
        timer.CleanUp();
    }
}

TEST_F(ChallengeTimerTest, ChallengeEventsReuseOneInstanceClearedAfterEachDispatch) {
    using Tamsel::Racing::ChallengeCompletedGameEvent;
    using Tamsel::Racing::Utilities::GameEventDispatcher;
    std::vector<const ChallengeCompletedGameEvent*> seen;
    std::vector<int> seconds;
    auto handler = [&](ChallengeCompletedGameEvent& event) {
        seen.push_back(&event);
        // The seconds are copied during the dispatch because the shared event is cleared
        // afterwards; reading them later through the stored pointer would give 0.
        seconds.push_back(event.Seconds);
    };
    Tamsel::Delegate<void(ChallengeCompletedGameEvent&)> delegate(&seen, handler);
    GameEventDispatcher::AddEventHandler<ChallengeCompletedGameEvent>(delegate);
    ChallengeCompletedGameEvent::SendEvent(eChallengeType::PUZZLE, 12);
    ChallengeCompletedGameEvent::SendEvent(eChallengeType::RACE_CHALLENGE, 30);
    // The handler captures locals by reference, so it must be removed before the test returns.
    GameEventDispatcher::RemoveEventHandler<ChallengeCompletedGameEvent>(delegate);
    ASSERT_EQ(seen.size(), 2u);
    // Equal addresses show that both sends used one object. A handler that keeps a pointer to the
    // event would see later sends overwrite it.
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seconds, (std::vector<int>{12, 30}));
    EXPECT_EQ(ChallengeCompletedGameEvent::SharedEvent().Seconds, 0) << "cleared after the dispatch";
}

}  // namespace
