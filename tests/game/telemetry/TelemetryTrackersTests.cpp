// The custom user properties' batch, the FTUX tracker's play time, the reward
// tracker's cycle and the challenge tracker's reports, against a recording
// back end and a challenge source the test controls.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/framework/events/ChallengeGameEvents.h"
#include "game/framework/events/RewardUnlockedGameEvent.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/telemetry/FtuxTelemetryTracker.h"
#include "game/telemetry/IChallengeTelemetrySource.h"
#include "game/telemetry/RewardTelemetryTracker.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "tests/framework/telemetry/support/RecordingTelemetryService.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TelemetryTrackers.h"

namespace {

using namespace Tamsel::Racing;
using Properties = ::TelemetryCustomUserPropertiesHandler;
using Property = Properties::eCustomUserProperties;
using eChallengeType = GameEnums::eChallengeType;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::TimeSpan;
using TelemetryTesting::RecordingTelemetryService;

// Drives the telemetry trackers with staged services, game events and engine notifications, then
// reads back what reached a recording back end and the save data. TestFtux and TestSource stand in
// for the game's progress. The fixture registers them before Start() creates the trackers, and
// tests change their fields to stage a case. Events and pause, focus or quit notifications then
// make the trackers report, and Only() picks out the report to check. In TestFtux a single flag
// decides all the answers, so they can't contradict each other.
struct TestFtux final : IFtuxProgress {
    bool completed = false;
    bool IsFtuxCompleted() const override { return completed; }
    bool IsChallengeFTUXCompleted() const override { return completed; }
    int CurrentFtuxStepNumber() const override { return completed ? 99990 : 10; }
};

struct TestSource final : IChallengeTelemetrySource {
    // The reports below show the first three numbers at work: 3 wheels collected, 5 needed for the
    // new car and 7 challenges completed so far.
    Progress progress{3, 5, 7, "Reward_Car", 2};
    // Reported as level 4 of chapter 1. Only the columns of the challenge type being reported are
    // filled from it.
    std::optional<Entry> entry = Entry{4, 1};
    int position = 2;
    // Empty until a test sets them, which is how the source says that no endless run or stadium
    // level is in progress.
    std::optional<EndlessRunnerRun> run;
    std::optional<StadiumLevel> level;
    Progress GetProgress() const override { return progress; }
    std::optional<Entry> GetCurrentEntry(eChallengeType) const override { return entry; }
    int PlayerOnePosition() const override { return position; }
    std::optional<EndlessRunnerRun> GetEndlessRunnerRun() const override { return run; }
    std::optional<StadiumLevel> GetStadiumLevel() const override { return level; }
};

class TelemetryTrackersTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
        backEnd = std::make_shared<RecordingTelemetryService>();
        backEnd->started = true;
        Tamsel::Analytics::TelemetryServiceManager::Add(backEnd);
        // Registered before any test can call Start(), so the services are there when the trackers
        // are created.
        RacingServices::Set<IFtuxProgress>(ftux);
        RacingServices::Set<IChallengeTelemetrySource>(source);
    }
    void TearDown() override {
        // The trackers go first, while the services they ran with are still registered.
        telemetry.reset();
        RacingServices::Remove<IFtuxProgress>();
        RacingServices::Remove<IChallengeTelemetrySource>();
        EngineTest::TearDown();
    }
    // Kept apart from SetUp so that a test can first complete the onboarding or plant saved
    // values, as the tests of the FTUX and reward trackers do.
    void Start() { telemetry.emplace(); }
    /// The parameters of the only event of that name.
    const Tamsel::Analytics::EventParameters& Only(const std::string& name) {
        // Scans the whole record instead of stopping at the first match, so duplicates are counted
        // too. The result refers into backEnd->sent and must not be used after that is cleared.
        const Tamsel::Analytics::EventParameters* found = nullptr;
        int count = 0;
        for (const auto& event : backEnd->sent)
            if (event.Name == name) {
                found = &event.Parameters;
                ++count;
            }
        EXPECT_EQ(count, 1) << name;
        // Returned when nothing matched, so the reference is still valid. The caller's at() then
        // throws on the missing key instead of following a null pointer.
        static const Tamsel::Analytics::EventParameters s_None;
        return found != nullptr ? *found : s_None;
    }
    static Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }

    std::shared_ptr<RecordingTelemetryService> backEnd;
    std::shared_ptr<TestFtux> ftux = std::make_shared<TestFtux>();
    std::shared_ptr<TestSource> source = std::make_shared<TestSource>();
    // Empty until Start(), and emptied again in TearDown to destroy the trackers at a chosen
    // moment.
    std::optional<GameTesting::TelemetryTrackers> telemetry;
};

// Custom user properties.

TEST_F(TelemetryTrackersTest, PropertiesChangedInAFrameGoOutOnceWithTheirLastValues) {
    Start();
    EXPECT_EQ(Properties::GetIntPropertyValue(Property::TOTAL_NB_LIKED_TRACKS), 0) << "never set";
    // Two increments of one before any frame must add up to 2 and go out in a single push together
    // with the control.
    Properties::IncrementProperty(Property::TOTAL_NB_LIKED_TRACKS, 1);
    Properties::IncrementProperty(Property::TOTAL_NB_LIKED_TRACKS, 1);
    Properties::SetPropertyValue(Property::CURRENT_CONTROL, "edge_tap");
    EXPECT_EQ(backEnd->pushes, 0) << "nothing before the late frame";
    // Runs one engine frame, whose late part sends the pending batch.
    Frame();
    EXPECT_EQ(backEnd->pushes, 1);
    EXPECT_EQ(backEnd->properties.at("TOTAL_NB_LIKED_TRACKS"), "2");
    EXPECT_EQ(backEnd->properties.at("CURRENT_CONTROL"), "edge_tap");
    EXPECT_EQ(Saves().Load("TOTAL_NB_LIKED_TRACKS", 0), 2) << "saved under its own name";

    Frames(3);
    EXPECT_EQ(backEnd->pushes, 1) << "nothing pending, nothing sent";
}

TEST_F(TelemetryTrackersTest, PendingPropertiesAreSentWhenTheAppPausesOrQuits) {
    Start();
    Properties::SetPropertyValue(Property::TOTAL_NB_TRACK_BUILT, 4);
    // No Frame() is run in this test, so the push can only come from the pause itself.
    Engine::Application::SetPaused(true);
    EXPECT_EQ(backEnd->pushes, 1);
    EXPECT_EQ(backEnd->properties.at("TOTAL_NB_TRACK_BUILT"), "4");
    Engine::Application::SetPaused(false);
    // Set after resuming, so it is still pending when the app quits and must go out in a second
    // push. The boolean arrives as the text "True".
    Properties::SetPropertyValue(Property::TIER_PERFORMANCE, true);
    Engine::Application::Quit();
    EXPECT_EQ(backEnd->pushes, 2);
    EXPECT_EQ(backEnd->properties.at("TIER_PERFORMANCE"), "True");
}

// The FTUX tracker.

class FtuxClock {
public:
    DateTime now = DateTime(2026, 3, 1, 10, 0, 0);
    // The function returned reads now from this object at each call, so Advance() takes effect
    // without setting the clock again.
    FtuxTelemetryTracker::Clock Clock() {
        return [this] { return now; };
    }
    // Negative seconds move the clock back, which the onboarding test uses.
    void Advance(double seconds) { now = now + TimeSpan::FromSeconds(seconds); }
};

TEST_F(TelemetryTrackersTest, TheOnboardingTimeCountsAcrossPauseAndFocusAndIsSavedOncePerStretch) {
    Start();
    auto* tracker = telemetry->Service()->GetTelemetryTracker<FtuxTelemetryTracker>();
    FtuxClock clock;
    // Must come before Initialize(), which opens the stretch: one opened on the earlier clock
    // would be measured against unrelated times.
    tracker->SetClock(clock.Clock());
    tracker->Initialize();  // a stretch on the test's clock
    clock.Advance(30.4);
    Engine::Application::SetPaused(true);
    // 30.4 seconds are saved as 30 whole seconds. The default of -1 would show that nothing had
    // been saved.
    EXPECT_EQ(Saves().Load("FTUX_DURATION", -1), 30);
    // The pause closed the stretch, so these 500 seconds belong to none and must not appear in the
    // total.
    clock.Advance(500);  // in the background
    // Resuming alone opens no stretch. If it did, the total would still read 30 here, but the
    // focus change below is what the tracker relies on to count again.
    Engine::Application::SetPaused(false);
    Engine::Application::SetPaused(true);
    EXPECT_EQ(Saves().Load("FTUX_DURATION", -1), 30) << "the second pause finds it not counting";
    EXPECT_EQ(tracker->GetFTUXDuration(), 30);

    Engine::Application::SetFocused(false);
    Engine::Application::SetFocused(true);  // focus notifications start a stretch
    clock.Advance(12);
    // The saved 30 plus the 12 seconds of the open stretch, which has not been saved yet.
    EXPECT_EQ(tracker->GetFTUXDuration(), 42);
    // The open stretch now measures 12 - 3600 = -3588 seconds. It must add nothing rather than eat
    // into the saved 30.
    clock.Advance(-3600);  // the device clock set back
    EXPECT_EQ(tracker->GetFTUXDuration(), 30) << "never less than what was saved";
}

TEST_F(TelemetryTrackersTest, WithTheOnboardingCompletedTheFtuxTrackerNeverCounts) {
    // Set before Start(), so the tracker finds the onboarding completed from its first moment.
    ftux->completed = true;
    Start();
    auto* tracker = telemetry->Service()->GetTelemetryTracker<FtuxTelemetryTracker>();
    EXPECT_FALSE(tracker->IsCounting());
    Engine::Application::SetFocused(false);
    Engine::Application::SetFocused(true);
    Engine::Application::SetPaused(true);
    Engine::Application::Quit();
    EXPECT_FALSE(tracker->IsCounting());
    // Neither the pause nor the quit may write the key, not even with a zero.
    EXPECT_FALSE(Saves().ContainsKey("FTUX_DURATION"));
}

// The reward tracker.

TEST_F(TelemetryTrackersTest, ARewardReportsTheCycleInWholeMinutesThenStartsANewOne) {
    // Planted in the save before Start(). Both reports below carry this 6, so a new cycle doesn't
    // reset it as it does the puzzle and race counts.
    Saves().Save("TOTAL_NB_ENDLESS_RUNNER_COMPLETED", 6);
    Start();
    auto* reward = telemetry->Service()->GetTelemetryTracker<RewardTelemetryTracker>();
    const auto definition = std::make_shared<RewardDefinition>();
    struct Case {
        float seconds;
        const char* minutes;
    };
    // Minutes are cut, not rounded: 90 / 60 = 1.5 gives "1" and 59.9 seconds give "0". The second
    // case also proves the reset, since time left over from the first would make 149.9 seconds, or
    // "2".
    for (const Case c : {Case{90.0f, "1"}, Case{59.9f, "0"}}) {
        SCOPED_TRACE(c.minutes);
        backEnd->sent.clear();
        ChallengeCompletedGameEvent::SendEvent(eChallengeType::PUZZLE, 10);
        ChallengeCompletedGameEvent::SendEvent(eChallengeType::RACE_CHALLENGE, 10);
        // NONE must leave both counts at 1. In the second pass they are 1 again only because the
        // first reward cleared them.
        ChallengeCompletedGameEvent::SendEvent(eChallengeType::NONE, 10);
        EXPECT_EQ(reward->NumberOfPuzzlesPlayedThisCycle(), 1) << "another type counts in neither";
        EXPECT_EQ(reward->NumberOfRaceChallengesPlayedThisCycle(), 1);
        telemetry->Service()->UpdateTrackers(c.seconds);
        // The running time is saved during the update itself, without waiting for a pause or a
        // reward.
        EXPECT_FLOAT_EQ(Saves().Load("DurationInSeconds", 0.0f), c.seconds);
        // Changed before the reward, so that the cycle the reward opens takes 8 as its target.
        source->progress.WheelsToNewCar = 8;
        RewardUnlockedGameEvent::SendEvent(definition, 3);
        const auto& sent = Only("GetReward");
        EXPECT_EQ(sent.at("duration"), c.minutes);
        EXPECT_EQ(sent.at("reward_position"), "3");
        EXPECT_EQ(sent.at("nb_races_played"), "1");
        EXPECT_EQ(sent.at("nb_puzzles_played"), "1");
        EXPECT_EQ(sent.at("nb_endlessrunner_played"), "6");
        // The default of -1 tells a zero that was saved from a key that is missing. The string
        // must match the tracker's save key letter for letter.
        EXPECT_EQ(Saves().Load("NumberOfPuzzledPlayedThisCycle", -1), 0);
        EXPECT_FLOAT_EQ(reward->DurationInSeconds(), 0.0f);
    }
    // Reads the second pass's report, whose cycle began at the first reward, when the source
    // already gave 8.
    EXPECT_EQ(Only("GetReward").at("nb_redwheels_to_reward"), "8") << "the new cycle's target";
}

// The challenge tracker.

TEST_F(TelemetryTrackersTest, ACompletedPuzzleCountsItsWheelAndClearsTheValues) {
    Start();
    ChallengeTelemetryTracker& challenge = telemetry->Challenge();
    struct Case {
        int collected;
        const char* earned;
        const char* remaining;
        const char* unlocked;
    };
    // The completed puzzle adds one wheel to those collected, out of 5 needed. From 3 it reports 4
    // earned and 5 - 4 = 1 remaining. From 4 it reports 5 earned and 0 remaining, which unlocks
    // the item.
    for (const Case c : {Case{3, "4", "1", "False"}, Case{4, "5", "0", "True"}}) {
        SCOPED_TRACE(c.earned);
        backEnd->sent.clear();
        source->progress.CollectedWheelCount = c.collected;
        // Set again in each pass, because the report clears these values once it has sent them.
        challenge.ChallengeDurationInSeconds = 75;
        challenge.TimesHelpButtonUsed = 2;
        challenge.PiecesDeletedDuringLastChallenge = 5;
        challenge.DidSkipPuzzleRace = true;
        ChallengeCompletedGameEvent::SendEvent(eChallengeType::PUZZLE, 75);
        const auto& sent = Only("CompleteChallenge");
        EXPECT_EQ(sent.at("type"), "puzzle");
        EXPECT_EQ(sent.at("total_nb_redwheels_earned"), c.earned);
        EXPECT_EQ(sent.at("nb_redwheels_remaining"), c.remaining);
        EXPECT_EQ(sent.at("item_unlocked"), c.unlocked);
        // The source's 7 plus the challenge just completed. The source itself isn't changed, so
        // both passes give 8.
        EXPECT_EQ(sent.at("challenge_complete_count"), "8");
        EXPECT_EQ(sent.at("exit_reason"), "complete");
        EXPECT_EQ(sent.at("challenge_level_puzzle"), "4");
        EXPECT_EQ(sent.at("challenge_level_chapter_puzzle"), "1");
        // The entry's level goes only into the puzzle column, and the race column is sent empty,
        // not left out.
        EXPECT_EQ(sent.at("challenge_level_race"), "");
        EXPECT_EQ(sent.at("duration"), "75");
        EXPECT_EQ(sent.at("jet_icon_tapped"), "2");
        EXPECT_EQ(sent.at("nb_tracks_deleted"), "5");
        // Reported as 1 although the source's position is 2. The cancelled race challenge in the
        // next test reports the source's value.
        EXPECT_EQ(sent.at("position_race"), "1");
        EXPECT_EQ(sent.at("skip_race_puzzle"), "True");
        EXPECT_EQ(sent.at("initial_control"), "finger_steering");
        EXPECT_EQ(sent.at("level_id"), "");
        // None of the three was set below zero, so a sum of zero means that each was cleared.
        EXPECT_EQ(challenge.ChallengeDurationInSeconds + challenge.TimesHelpButtonUsed +
                      challenge.PiecesDeletedDuringLastChallenge,
                  0);
        EXPECT_FALSE(challenge.DidSkipPuzzleRace);
    }
}

TEST_F(TelemetryTrackersTest, ACancelledRaceChallengeKeepsTheWheelCountAndReturns) {
    Start();
    // Set on the race tracker, not on the challenge tracker: the challenge report takes its
    // control values from there.
    telemetry->Race().InitialControl = "edge_tap";
    telemetry->Race().CurrentControlChanges = 2;
    ChallengeCancelledGameEvent::SendEvent(eChallengeType::RACE_CHALLENGE);
    const auto& sent = Only("CompleteChallenge");
    EXPECT_EQ(sent.at("type"), "race");
    EXPECT_EQ(sent.at("exit_reason"), "return");
    // The source's 3 wheels and 7 completions go out unchanged, where a completed puzzle would
    // report 4 and 8.
    EXPECT_EQ(sent.at("total_nb_redwheels_earned"), "3");
    EXPECT_EQ(sent.at("challenge_complete_count"), "7");
    EXPECT_EQ(sent.at("challenge_level_race"), "4");
    EXPECT_EQ(sent.at("challenge_level_puzzle"), "");
    EXPECT_EQ(sent.at("position_race"), "2");
    EXPECT_EQ(sent.at("initial_control"), "edge_tap");
    // Differs from the initial control, which shows that the two are not read from the same value.
    EXPECT_EQ(sent.at("final_control"), "finger_steering");
    EXPECT_EQ(sent.at("nb_control_change"), "2");
}

TEST_F(TelemetryTrackersTest, EndlessRunsAndStadiumLevelsReportFromTheirModesAndARestartWinsOverTheCancel) {
    Start();
    ChallengeTelemetryTracker& challenge = telemetry->Challenge();
    // Differs from both modes' durations, so a report that used it would show. It must also still
    // be 9 after the direct reports.
    challenge.ChallengeDurationInSeconds = 9;
    // The fractions are there to show the cut: 64.8 seconds are reported as "64", the score of
    // 1234.9 as "1234" and the level's 41.7 seconds as "41".
    source->run = IChallengeTelemetrySource::EndlessRunnerRun{64.8f, 1, 1234.9f, "Pelmaro", "MEDIUM"};
    source->level = IChallengeTelemetrySource::StadiumLevel{41.7f, 1, "MTLevel_03"};

    // The first flag says cancelled and the second restarted. With both set, the exit reason must
    // be the restart.
    challenge.SendEndlessRunnerEvent(true, true);
    const auto& run = Only("CompleteChallenge");
    EXPECT_EQ(run.at("type"), "endless_runner");
    EXPECT_EQ(run.at("exit_reason"), "endless_restart");
    EXPECT_EQ(run.at("total_nb_redwheels_earned"), "1") << "the run's own wheels";
    // Taken from the source's progress, 5 - 3 = 2, and not from the run's own single wheel.
    EXPECT_EQ(run.at("nb_redwheels_remaining"), "2") << "a cancel counts no wheel";
    EXPECT_EQ(run.at("duration"), "64");
    EXPECT_EQ(run.at("endless_runner_score"), "1234");
    EXPECT_EQ(run.at("endless_runner_car"), "Pelmaro");
    EXPECT_EQ(run.at("endless_runner_level"), "MEDIUM");
    EXPECT_EQ(run.at("challenge_level_puzzle"), "");
    EXPECT_EQ(run.at("level_id"), "");

    // Ends the use of run, which refers into this record, and lets Only() find just the next
    // report.
    backEnd->sent.clear();
    challenge.SendMonsterTruckEvent(false, false);  // from the payoff
    const auto& level = Only("CompleteChallenge");
    EXPECT_EQ(level.at("type"), "monster_truck");
    EXPECT_EQ(level.at("exit_reason"), "complete");
    EXPECT_EQ(level.at("duration"), "41");
    EXPECT_EQ(level.at("total_nb_redwheels_earned"), "1");
    // Not cancelled, so the completion counts: 7 + 1 = 8.
    EXPECT_EQ(level.at("challenge_complete_count"), "8");
    EXPECT_EQ(level.at("level_id"), "MTLevel_03");
    // The source still holds the endless run here, so the column is empty because of the report's
    // type and not for lack of data.
    EXPECT_EQ(level.at("endless_runner_score"), "");
    EXPECT_EQ(challenge.ChallengeDurationInSeconds, 9) << "the direct reports clear nothing";

    backEnd->sent.clear();
    challenge.SendMonsterTruckEvent(true, true);
    EXPECT_EQ(Only("CompleteChallenge").at("exit_reason"), "monster_truck_restart");
}

TEST_F(TelemetryTrackersTest, AModeReportWithoutItsContextIsLoggedAndNotSent) {
    Start();
    // Created before the reports, so that it catches the errors they log.
    Engine::ScopedLogCapture log;
    // The source's run and level are both empty here. One call is a completion and the other a
    // cancel, and each must log one error and send nothing.
    telemetry->Challenge().SendEndlessRunnerEvent(false, false);
    telemetry->Challenge().SendMonsterTruckEvent(true, false);
    EXPECT_TRUE(backEnd->sent.empty());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
}

TEST_F(TelemetryTrackersTest, EveryChallengeStartCountsOnce) {
    Start();
    // NONE counts as a start too, giving 3 in all, although the reward tracker leaves it out of
    // its puzzle and race counts.
    for (const auto type : {eChallengeType::PUZZLE, eChallengeType::RACE_CHALLENGE, eChallengeType::NONE})
        ChallengeStartedGameEvent::SendEvent(type);
    EXPECT_EQ(Properties::GetIntPropertyValue(Property::TOTAL_NB_CHALLENGE_STARTED), 3);
}

}  // namespace
