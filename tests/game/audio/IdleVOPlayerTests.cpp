// The idle voice-over countdown over the voice-over front end: one line per
// interval and none while it plays, restarts on the line's end (also of a
// line the voice-over manager ignored), a line that does not start, the
// delay rule, the global pause, focus pauses, touches when fully away, and
// CleanUp.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/ScriptedInputSource.h"
#include "framework/audio/AudioPackageTypes.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/audio/IdleVOPlayer.h"
#include "game/audio/VOController.h"
#include "tests/framework/flow_ui/input/TouchTestScreen.h"

namespace {

using Tamsel::Racing::IdleVOPlayer;
using Tamsel::Racing::VOController;
using Names = std::vector<std::string>;

// Two clocks run apart in these tests. The countdown moves only when a test advances the player by
// hand, and the voice-over manager moves only with engine frames, so each can be held still while
// the other goes on.
class IdleVOPlayerTest : public TouchTesting::TouchScreenTest {
protected:
    void SetUp() override {
        TouchScreenTest::SetUp();
        Tamsel::Audio::RegisterAudioTypes();
        // The lines' clips are found under the English folder.
        auto service = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        // The locale is set and the service registered before a test can ask for a line.
        service->CurrentLocale = Tamsel::Localization::Locale::Parse("en");
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
    }
    // Names of the voice-overs recorded so far, oldest first. The record is not emptied by reading
    // it, so tests compare running totals, and it also holds a line that the manager later
    // ignores.
    static Names Played() {
        Names names;
        for (const auto& line : VOController::PlayedVoiceOvers()) names.push_back(line.Name);
        return names;
    }

    /// Advances the player by `seconds` in steps of a second.
    static void Advance(IdleVOPlayer& player, float seconds) {
        // Whole steps only: a fraction rounds up, so 2.5 seconds would advance the player by 3.
        for (float t = 0; t < seconds; t += 1.0f) player.UpdateIdlePlayer(1.0f);
    }
};

TEST_F(IdleVOPlayerTest, OneLinePerIntervalAndNoneWhileItPlays) {
    IdleVOPlayer player;
    player.Initialize("MAINMENU_IDLE_RANDOM", 30.0f, false);
    EXPECT_FALSE(player.IdleBanterTimer().IsStarted()) << "Initialize does not start the countdown";
    player.Start();
    // Stops one second short of the interval, so the next step alone has to bring the line.
    Advance(player, 29);
    EXPECT_TRUE(Played().empty());
    Advance(player, 1);
    ASSERT_EQ(Played(), (Names{"MAINMENU_IDLE_RANDOM"}));
    const auto& line = VOController::PlayedVoiceOvers().front();
    EXPECT_FLOAT_EQ(line.TimerDelay, 0.5f);
    EXPECT_EQ(line.TimerName, "MAINMENU_IDLE_RANDOM") << "the cool-down runs under the line's own name";
    // Four full intervals pass for the player without a single frame, so the line cannot end
    // meanwhile. A countdown that kept running would have asked for more lines.
    Advance(player, 120);
    EXPECT_EQ(Played().size(), 1u) << "no second line while the first plays";

    Frames(160);  // the line (2.5 s) ends by itself
    EXPECT_FALSE(VOController::IsPlaying());
    EXPECT_TRUE(player.IdleBanterTimer().IsStarted());
    // The player was not advanced during the frames, so the restarted countdown still shows the
    // whole interval.
    EXPECT_FLOAT_EQ(player.IdleBanterTimer().TimeLeft(), 30.0f);
    Advance(player, 30);
    EXPECT_EQ(Played().size(), 2u);

    Frame();                               // the voice-over manager starts the line
    VOController::StopCurrentVoiceOver();  // a line cut short restarts it too
    EXPECT_TRUE(player.IdleBanterTimer().IsStarted());
    EXPECT_FLOAT_EQ(player.IdleBanterTimer().TimeLeft(), 30.0f);
}

TEST_F(IdleVOPlayerTest, ALineThatDoesNotStartCountsAgainInsteadOfWaitingForever) {
    struct Case {
        const char* name;
        bool sameKeyJustPlayed;  // the cool-down of the key still runs
        const char* key;
    };
    for (const Case& c :
         {Case{"unknown key", false, "NO_SUCH_LINE"}, Case{"cool-down", true, "MAINMENU_IDLE_RANDOM"}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine and runs the fixture's set-up again, so the second does
        // not inherit services or lines from the first.
        Engine::Application::Reset();
        SetUp();
        if (c.sameKeyJustPlayed) {
            // This play starts the cool-down that blocks the player's own request. No frames
            // follow, so it cannot run out while the player counts its 15 seconds.
            ASSERT_TRUE(VOController::PlayVoiceOver(c.key));
        }
        // Counted after the line played in advance, so only a line added by the player would
        // change it.
        const std::size_t before = Played().size();
        IdleVOPlayer player;
        player.Initialize(c.key, 15.0f, false);
        player.Start();
        Advance(player, 15);
        EXPECT_EQ(Played().size(), before) << "nothing was said";
        EXPECT_TRUE(player.IdleBanterTimer().IsStarted());
        // Nothing started, so no line end will ever restart the countdown. The player has to begin
        // the full 15 seconds again by itself.
        EXPECT_FLOAT_EQ(player.IdleBanterTimer().TimeLeft(), 15.0f);
    }
}

TEST_F(IdleVOPlayerTest, DelayAddsToTheTimeLeftUpToTheInterval) {
    struct Case {
        float left;
        float expected;
    };
    // With a delay of 10 and an interval of 30, 25 left would become 35 and is held at 30, while 5
    // left becomes 15.
    for (const Case& c : {Case{25, 30}, Case{5, 15}}) {
        SCOPED_TRACE(c.left);
        IdleVOPlayer player;
        player.Initialize("MAINMENU_IDLE_RANDOM", 30.0f, false);
        player.Start();
        // Runs off the part of the interval that leaves the wanted time: 5 seconds for 25 left, 25
        // seconds for 5 left.
        Advance(player, 30 - c.left);
        // Paused first, so that the last check can show the delay lifting the pause.
        player.Pause();
        player.DelayTimer(10);
        EXPECT_FLOAT_EQ(player.IdleBanterTimer().TimeLeft(), c.expected);
        EXPECT_FLOAT_EQ(player.IdleBanterTimer().StartTime(), 30.0f) << "the interval is unchanged";
        EXPECT_TRUE(player.IdleBanterTimer().IsStarted());
        EXPECT_FALSE(player.IdleBanterTimer().IsPaused()) << "a delay restarts a paused countdown";
    }
}

TEST_F(IdleVOPlayerTest, TheGlobalPauseAndTheOwnersFocusHoldTheCountdown) {
    IdleVOPlayer player;
    player.Initialize("BUILDERMODE_IDLE_RANDOM", 67.5f, false);
    player.Start();
    Advance(player, 10);
    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    // The player is still updated a hundred times below; the global pause alone must keep the time
    // at 67.5 less 10, which is 57.5.
    pause.Pause();
    Advance(player, 100);
    EXPECT_FLOAT_EQ(player.IdleBanterTimer().TimeLeft(), 57.5f);
    pause.Resume();
    // The player's own pause is separate from the global one, and has to hold the countdown
    // although the game runs again.
    player.Pause();
    Advance(player, 100);
    EXPECT_FLOAT_EQ(player.IdleBanterTimer().TimeLeft(), 57.5f);
    player.Resume();
    Advance(player, 7);
    EXPECT_FLOAT_EQ(player.IdleBanterTimer().TimeLeft(), 50.5f);
    // Stopping drops the progress: the time left goes from 50.5 back to the full 67.5, where a
    // pause would have kept it.
    player.Stop();
    EXPECT_FLOAT_EQ(player.IdleBanterTimer().TimeLeft(), 67.5f);
    player.Resume();
    EXPECT_TRUE(player.IdleBanterTimer().IsStarted()) << "a stopped countdown resumes from the full interval";
}

TEST_F(IdleVOPlayerTest, WhenFullyAwayATouchStartsTheIntervalAgainUntilCleanUp) {
    IdleVOPlayer away;
    away.Initialize("TRACKBUILDERZONE_IDLE_RANDOM", 15.0f, true);
    away.Initialize("TRACKBUILDERZONE_IDLE_RANDOM", 15.0f, true);  // subscribes once
    IdleVOPlayer near;
    near.Initialize("MAINMENU_IDLE_RANDOM", 30.0f, false);
    away.Start();
    near.Start();
    Advance(away, 10);
    Advance(near, 10);
    // One subscription in all: the repeated Initialize adds none, and neither does the player that
    // was not set up as fully away.
    EXPECT_EQ(manager->OnTouchBegan.Count(), 1u);
    // One finger goes down and up. The first player had 5 seconds left and returns to 15; the
    // other ignores the touch and keeps 30 less 10.
    Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0, 0), Engine::TouchPhase::Ended)}});
    EXPECT_FLOAT_EQ(away.IdleBanterTimer().TimeLeft(), 15.0f);
    EXPECT_FLOAT_EQ(near.IdleBanterTimer().TimeLeft(), 20.0f);

    away.CleanUp();
    EXPECT_EQ(manager->OnTouchBegan.Count(), 0u);
    EXPECT_FALSE(away.IdleBanterTimer().IsStarted());
    // Starting again after CleanUp must have no effect, so a whole interval passes without a line.
    away.Start();
    Advance(away, 15);
    EXPECT_TRUE(Played().empty()) << "a cleaned-up player says nothing";
}

TEST_F(IdleVOPlayerTest, TwoPlayersSayTheirOwnKeysAndALineThatArrivesWhileAnotherPlaysIsIgnored) {
    IdleVOPlayer menu;
    IdleVOPlayer stadium;
    menu.Initialize("MAINMENU_IDLE_RANDOM", 30.0f, false);
    stadium.Initialize("TRACKBUILDERZONE_IDLE_RANDOM", 15.0f, false);
    menu.Start();
    stadium.Start();
    // No frame runs between the two requests, so both are waiting when the voice-over manager next
    // updates.
    Advance(stadium, 15);
    EXPECT_FALSE(stadium.IdleBanterTimer().IsStarted()) << "waiting for its line";
    Advance(menu, 30);
    EXPECT_EQ(Played(), (Names{"TRACKBUILDERZONE_IDLE_RANDOM", "MAINMENU_IDLE_RANDOM"}));
    Frame();
    EXPECT_FALSE(stadium.IdleBanterTimer().IsStarted()) << "the first line plays";
    EXPECT_TRUE(menu.IdleBanterTimer().IsStarted()) << "the second, of equal priority, was ignored and ended";
    // The current name follows the latest request, so it names the ignored line while the first
    // one is still playing.
    EXPECT_EQ(VOController::CurrentVoiceOver(), "MAINMENU_IDLE_RANDOM");
}

}  // namespace
