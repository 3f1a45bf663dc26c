// The voice-over front end: the repeat guard per name, end reports filtered
// for sequences cut short, queued-once plays, random picks, clip lengths,
// the onboarding flag and the stop-all flag, over the shipped lines.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/audio/voiceovers/assets/VoiceoverSequence.h"
#include "game/audio/VOController.h"
#include "tests/game/audio/GameAudioTestSupport.h"

namespace {

using GameAudioTesting::GameAudioTest;
using Tamsel::Audio::Voiceovers::VoiceoverManager;
using Tamsel::Racing::VOController;

// The tests play lines through the controller's static calls, step the frames and then ask the
// controller or the voice-over manager what became of them. The controller's guards and current
// name are shared by the calls within a test, so the order of plays matters, and a name used again
// has to wait out its guard or pass 0.
class VOControllerTest : public GameAudioTest {
protected:
    // Rounds to the nearest frame at 60 per second, so 0.3 s is 18 frames and a product slightly
    // below a whole number does not lose one.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(VOControllerTest, OneNameCannotStartTwiceWithinItsGuard) {
    EXPECT_TRUE(VOController::PlayVoiceOver("RACE_WRONG_WAY"));
    Seconds(0.3f);
    EXPECT_FALSE(VOController::PlayVoiceOver("RACE_WRONG_WAY")) << "0.3 s after the first";
    // The second attempt was refused 0.3 s ago and this one still passes, so a refusal does not
    // start the guard again: the time runs from the last accepted play.
    Seconds(0.3f);
    EXPECT_TRUE(VOController::PlayVoiceOver("RACE_WRONG_WAY")) << "0.6 s after the first";
    EXPECT_TRUE(VOController::VOTimers().contains("RACE_WRONG_WAY"));

    // The fourth argument replaces the line's name as the key of the guard.
    EXPECT_TRUE(VOController::PlayVoiceOver("MAINMENU_IDLE_1", {}, 0.5f, "SHARED"));
    EXPECT_FALSE(VOController::PlayVoiceOver("MAINMENU_IDLE_2", {}, 0.5f, "SHARED")) << "one guard for both names";
    EXPECT_TRUE(VOController::PlayVoiceOver("MAINMENU_IDLE_3", {}, 0.0f));
    EXPECT_TRUE(VOController::PlayVoiceOver("MAINMENU_IDLE_3", {}, 0.0f)) << "no guard at 0";
    // Unknown and empty names are answered with false.
    EXPECT_FALSE(VOController::PlayVoiceOver("NO_SUCH_LINE"));
    EXPECT_FALSE(VOController::PlayVoiceOver(""));
}

TEST_F(VOControllerTest, ASequenceCutShortReportsNoEndUnlessForced) {
    // The number of ends expected depends on two things: whether the sequence is stopped, and
    // whether its end report is forced.
    struct Case {
        const char* name;
        bool stopInSecondItem;
        bool force;
        int ends;
    };
    // The shipped lines are as long as they are spoken: the stop falls in the middle of the second item.
    const float first = VOController::GetClipLength("RX_VO_TRUNDAX_INTRO_1");
    const float second = VOController::GetClipLength("RX_VO_TRUNDAX_INTRO_2");
    const float third = VOController::GetClipLength("RX_VO_TRUNDAX_INTRO_3");
    // With a second item longer than 0.5 s, a stop at its middle lies over 0.25 s, or 15 frames,
    // from either neighbour, so rounding to frames cannot move it into another item.
    ASSERT_GT(second, 0.5f);
    for (const Case& c : {Case{"played to its end", false, false, 1}, Case{"stopped part-way", true, false, 0},
                          Case{"stopped part-way, forced", true, true, 1}}) {
        SCOPED_TRACE(c.name);
        // The callback holds this local by reference, so a case must last until no report can come
        // any more.
        int ends = 0;
        ASSERT_TRUE(VOController::PlayVoiceOver(
            "RX_VO_TRUNDAX_INTRO_SEQUENCE", [&ends](auto*) { ++ends; }, 0.0f, {}, {}, c.force));
        if (c.stopInSecondItem) {
            Seconds(first + second / 2.0f);
            VOController::StopCurrentVoiceOver();
        }
        // Waits for the full length and 1.5 s more even after a stop, so that a late report would
        // still be counted.
        Seconds(first + second + third + 1.5f);
        EXPECT_EQ(ends, c.ends);
    }
    EXPECT_FLOAT_EQ(VOController::GetClipLength("RX_VO_TRUNDAX_INTRO_SEQUENCE"), first + second + third)
        << "the items' lengths";
    // The clip is loaded directly, to compare the controller's answer with a length it did not
    // supply.
    const auto wrongWay = Engine::AudioClip::LoadAsset("Audio/VO/en/RACE_WRONG_WAY");
    ASSERT_NE(wrongWay, nullptr);
    EXPECT_FLOAT_EQ(VOController::GetClipLength("RACE_WRONG_WAY"), wrongWay->length()) << "the spoken clip's";
    EXPECT_FLOAT_EQ(VOController::GetClipLength("NO_SUCH_LINE"), 0.0f);
}

TEST_F(VOControllerTest, TheLengthOfASequenceMissingAnItemSumsTheOthers) {
    // A resource root of its own holds two lines and a sequence whose middle item has no file. The
    // gap must add nothing and must not end the sum early: 1.5 + 2.0 = 3.5.
    EngineTesting::TempDir root;
    std::filesystem::create_directories(root.path() / "Voiceovers");
    // The stream is a temporary, so the file is closed and complete when the statement ends.
    const auto write = [&root](const std::string& name, const std::string& json) {
        std::ofstream(root.path() / "Voiceovers" / (name + ".json")) << json;
    };
    write("A", R"({"type": "Tamsel.Audio.Voiceovers.Assets.Voiceover", "fields": {"_playbackDuration": 1.5}})");
    write("B", R"({"type": "Tamsel.Audio.Voiceovers.Assets.Voiceover", "fields": {"_playbackDuration": 2.0}})");
    write("HOLE_SEQUENCE", R"({"type": "Tamsel.Audio.Voiceovers.Assets.VoiceoverSequence", "fields": {"_voiceovers":
        [{"resource": "Voiceovers/A"}, {"resource": "Voiceovers/GONE"}, {"resource": "Voiceovers/B"}]}})");
    std::filesystem::create_directories(root.path() / "Audio/VO");
    // Line A also gets a spoken clip of 1.0 s. The expected 3.5 holds only if the line's own
    // duration of 1.5 goes before it; with the clip's length the sum would be 3.0.
    std::ofstream(root.path() / "Audio/VO/A.json") << R"({"frequency": 8000, "channels": 1, "length": 1.0})";
    Engine::Resources::SetRoot(root.path());
    Engine::ScopedLogCapture missingItem;
    EXPECT_FLOAT_EQ(VOController::GetClipLength("HOLE_SEQUENCE"), 3.5f);
}

TEST_F(VOControllerTest, TheOnboardingFlagFollowsTheLastGuardedLine) {
    VOController::PlayVoiceOver("ONBOARDING_CARSELECT_INTRO");
    Frame();
    EXPECT_TRUE(VOController::IsFtuxVoiceOverPlaying());
    VOController::StopAllVoiceOvers();
    VOController::PlayVoiceOver("RACE_WRONG_WAY");
    Frame();
    EXPECT_FALSE(VOController::IsFtuxVoiceOverPlaying());
    VOController::StopAllVoiceOvers();
    Frame();
    // Nothing else plays by now, so the queued line starts within a frame. The current name still
    // tells which line was last started directly, not which one is heard, and the onboarding flag
    // goes by that name.
    VOController::PlayVoiceOverQueuedOnce("ONBOARDING_FREEBUILDER_INTRO");
    Frame();
    EXPECT_TRUE(VOController::IsPlaying());
    EXPECT_FALSE(VOController::IsFtuxVoiceOverPlaying()) << "the queued line leaves the current name alone";
    EXPECT_EQ(VOController::CurrentVoiceOver(), "RACE_WRONG_WAY");
}

TEST_F(VOControllerTest, AQueuedOnceLineIsQueueableForThatPlayOnly) {
    // This is the loaded asset that the controller plays as well, so the mark set for one play can
    // be seen on it.
    const auto line = VOController::GetVOResource("ONBOARDING_FREEBUILDER_INTRO");
    ASSERT_NE(line, nullptr);
    VOController::PlayVoiceOver("RACE_WRONG_WAY");
    Frame();
    VOController::PlayVoiceOverQueuedOnce("ONBOARDING_FREEBUILDER_INTRO");
    // The mark is set within the call, before a frame has passed.
    EXPECT_TRUE(line->IsQueueable());
    Frame();
    EXPECT_EQ(VoiceoverManager::Instance()->QueuedVoiceovers().size(), 1u) << "it waits for the line that plays";
    // 330 frames, enough for the line that plays and then the queued one.
    Seconds(5.5f);
    EXPECT_FALSE(line->IsQueueable()) << "the mark was taken off the loaded asset after its play";
}

TEST_F(VOControllerTest, TheStopAllFlagReadsTrueOnlyDuringTheStop) {
    std::vector<bool> seen;
    // The end report is forced, since a sequence that is stopped otherwise reports none and the
    // list would stay empty.
    VOController::PlayVoiceOver(
        "RX_VO_TRUNDAX_INTRO_SEQUENCE", [&seen](auto*) { seen.push_back(VOController::StopAllVoiceOversTriggered()); },
        0.5f, {}, {}, true);
    Frame();
    EXPECT_FALSE(VOController::StopAllVoiceOversTriggered());
    VOController::StopAllVoiceOvers();
    // No frame passes between the stop and this check, so the report came from inside the call,
    // and exactly once.
    EXPECT_EQ(seen, (std::vector<bool>{true})) << "the end reported by the stop saw the flag";
    EXPECT_FALSE(VOController::StopAllVoiceOversTriggered());
}

TEST_F(VOControllerTest, RandomPicksAndLookupsOverTheShippedLines) {
    const auto item = VOController::PlayCustomRandomVoiceover("MAINMENU_IDLE_RANDOM");
    ASSERT_NE(item, nullptr);
    // Finding the prefix at position 0 means that the name starts with it.
    EXPECT_EQ(item->Name().rfind("MAINMENU_IDLE_", 0), 0u);
    // The current name is that of the picked item, not that of the random set.
    EXPECT_EQ(VOController::CurrentVoiceOver(), item->Name());
    EXPECT_EQ(VOController::GetRandomVoiceOver("RACE_WRONG_WAY"), nullptr) << "not a random set";
    EXPECT_TRUE(VOController::WillVOPlay("RACE_WRONG_WAY"));
    EXPECT_FALSE(VOController::WillVOPlay("NO_SUCH_LINE"));
    // No frame has passed since the pick above, so its item is still pending; a count that stays
    // at 1 shows that this call added nothing.
    VOController::PlayRandomSequence("ANY_KEY");
    EXPECT_EQ(VoiceoverManager::Instance()->PendingVoiceovers().size(), 1u) << "only the random item";
}

}  // namespace
