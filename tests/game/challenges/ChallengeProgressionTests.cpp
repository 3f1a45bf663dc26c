// The player's progression record and the challenge progression service:
// the stored form, counting completions by type and by day, the onboarding
// indexes, old records migrated, cloud-restored text kept in bounds, and the
// managers' flow actions.

#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "tests/game/challenges/ChallengeServiceTestSupport.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Progression::ProgressionInfo;
using eChallengeType = GameEnums::eChallengeType;

/// The onboarding as the challenges ask it, at the step the test sets.
class TestOnboarding : public IFtuxProgress {
public:
    // At 10 both questions below answer false, so a test that leaves the step alone is inside the
    // onboarding.
    int step = 10;
    // Only exactly 99990 counts as finished; it is not a lower bound, so 99991 would read as
    // unfinished.
    bool IsFtuxCompleted() const override { return step == 99990; }
    // The challenge part ends before the whole onboarding does: 69 is still inside it, while 70
    // gives true here and false above.
    bool IsChallengeFTUXCompleted() const override { return step > 69; }
    int CurrentFtuxStepNumber() const override { return step; }
};

class ChallengeProgressionTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeTypes();
    }

    // The caller gets the same object the services hold, so a test can change `step` later and the
    // code under test sees the new value at its next question, without registering again.
    std::shared_ptr<TestOnboarding> RegisterOnboarding(int step) {
        auto onboarding = std::make_shared<TestOnboarding>();
        onboarding->step = step;
        RacingServices::Set<IFtuxProgress>(onboarding);
        return onboarding;
    }

    /// A service with the shipped catalogs and progressions.
    std::shared_ptr<ChallengeProgressionManager> MakeService() { return ChallengeTesting::MakeShippedService(); }

    // With nothing stored, the fallback text "null" parses to a JSON null instead of throwing.
    // Looking up a key in it yields null, so a test that expected a save fails at its own
    // comparison.
    nlohmann::json SavedRecord() {
        return nlohmann::json::parse(Saves().Load(ProgressionPlayerData::SAVE_KEY, std::string_view("null")));
    }
};

TEST_F(ChallengeProgressionTest, RecordKeepsEveryKeyThroughItsStoredForm) {
    // Sibling fields get different numbers, such as 9, 5 and 6 for the three indexes, so two keys
    // swapped between writing and reading would show.
    ProgressionPlayerData record;
    record.SetTotalCompletedChallenges(12);
    record.CurrentChallengeIndex = 9;
    record.CurrentRaceChallengeIndex = 5;
    record.CurrentPuzzleChallengeIndex = 6;
    record.ChallengesCompletedToday = 3;
    record.RaceChallengesCompletedToday = 1;
    record.PuzzleChallengesCompletedToday = 2;
    record.CurrentPuzzleProgressionInfo = {2, 3};
    record.CurrentRaceChallengeProgressionInfo = {4, 1};
    record.SocketsFilled = 2;
    record.LastSelectedChallengeType = eChallengeType::PUZZLE;
    record.SetNewRewardsUnlocked(7);  // saves
    // This goes in through a reference after the save above, so it is in memory only until Save
    // below stores it.
    record.GetRaceChallengePlayerData().DailyChallengesFailureCount["CHAPTER01_02_Sturdy"] = 2;
    record.Save();

    const nlohmann::json saved = SavedRecord();
    // The keys are compared as a set, so their order is free, but a key added, dropped or renamed
    // fails here. Renaming one would leave records already on players' devices unread under the
    // old name.
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
    const std::set<std::string> expected = {"TotalCompletedChallenges",
                                            "CurrentChallengeIndex",
                                            "CurrentRaceChallengeIndex",
                                            "CurrentPuzzleChallengeIndex",
                                            "ChallengesCompletedToday",
                                            "RaceChallengesCompletedToday",
                                            "PuzzleChallengesCompletedToday",
                                            "CurrentPuzzleProgressionInfo",
                                            "CurrentRaceChallengeProgressionInfo",
                                            "SocketsFilled",
                                            "LastSelectedChallengeType",
                                            "NewRewardsUnlocked",
                                            "PuzzlePlayerData",
                                            "RaceChallengePlayerData"};
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected);
    // A position is stored as an object with the chapter under x and the entry under y, so {2, 3}
    // is chapter 2, entry 3.
    EXPECT_EQ(saved["CurrentPuzzleProgressionInfo"], (nlohmann::json{{"x", 2}, {"y", 3}}));
    // The type is stored as its number, so renumbering the enum would change what existing saves
    // mean.
    EXPECT_EQ(saved["LastSelectedChallengeType"], 1);
    EXPECT_EQ(saved["RaceChallengePlayerData"]["DailyChallengesFailureCount"]["CHAPTER01_02_Sturdy"], 2);

    // Comparing the two JSON forms covers the stored fields in one step, including those not
    // checked one by one above.
    const ProgressionPlayerData back = ProgressionPlayerData::Load();
    EXPECT_EQ(back.ToJson(), record.ToJson());
}

TEST_F(ChallengeProgressionTest, CompletionsCountByTypeAndNewDaysClearToday) {
    ProgressionPlayerData record;
    // The position passed in is the one to move to, not the one just completed: {0, 2} is taken
    // over as it is. The other type keeps its starting position {0, 1}.
    record.RegisterNewCompletedChallenge(eChallengeType::PUZZLE, {0, 2}, "CHAPTER00_01", 12);
    EXPECT_EQ(record.CurrentPuzzleProgressionInfo, (ProgressionInfo{0, 2}));
    EXPECT_EQ(record.CurrentRaceChallengeProgressionInfo, (ProgressionInfo{0, 1}));
    EXPECT_EQ(record.TotalCompletedChallenges(), 1);
    EXPECT_EQ(record.CurrentChallengeIndex, 1);
    EXPECT_EQ(record.CurrentPuzzleChallengeIndex, 1);
    EXPECT_EQ(record.CurrentRaceChallengeIndex, 0);
    EXPECT_EQ(record.PuzzleChallengesCompletedToday, 1);
    EXPECT_EQ(record.ChallengesCompletedToday, 1);
    record.RegisterNewCompletedChallenge(eChallengeType::PUZZLE, {0, 3}, "", 5);  // no id: nothing
    EXPECT_EQ(record.TotalCompletedChallenges(), 1);
    // The second completion that counts. With the one before the ignored call it brings the total
    // to 2, which is the number checked after the new day.
    record.RegisterNewCompletedChallenge(eChallengeType::RACE_CHALLENGE, {1, 1}, "CHAPTER00_01_TopSpeed", 30);
    EXPECT_EQ(record.RaceChallengesCompletedToday, 1);

    // A new day clears the three daily counters and leaves the lifetime total alone.
    record.OnNewDay();
    EXPECT_EQ(record.ChallengesCompletedToday, 0);
    EXPECT_EQ(record.RaceChallengesCompletedToday, 0);
    EXPECT_EQ(record.PuzzleChallengesCompletedToday, 0);
    EXPECT_EQ(record.TotalCompletedChallenges(), 2);
    // NONE belongs to neither type, so it gets the position {-1, -1} and a null player data
    // pointer. Callers that may pass NONE have to check for both.
    EXPECT_EQ(record.GetChallengeProgressInfo(eChallengeType::NONE), (ProgressionInfo{-1, -1}));
    EXPECT_EQ(record.GetChallengePlayerData(eChallengeType::NONE), nullptr);
}

TEST_F(ChallengeProgressionTest, LeavingTheOnboardingMovesToTheFirstFixedChapter) {
    struct Case {
        int index;
        int expectedIndex;
        int expectedPerType;
    };
    // From index -2 the shared index rises to 0 and both per-type indexes drop from 3 to 1. From
    // index 5 the onboarding is already behind, so 5 and both 3s stay.
    for (const Case& c : {Case{-2, 0, 1}, Case{5, 5, 3}}) {
        ProgressionPlayerData record;
        record.CurrentChallengeIndex = c.index;
        record.CurrentPuzzleChallengeIndex = 3;
        record.CurrentRaceChallengeIndex = 3;
        record.ChallengesCompletedToday = 2;
        record.GetRaceChallengePlayerData().DailyChallengesFailureCount["x"] = 1;
        record.ForceCompleteFtux();
        EXPECT_EQ(record.CurrentChallengeIndex, c.expectedIndex) << c.index;
        EXPECT_EQ(record.CurrentPuzzleChallengeIndex, c.expectedPerType) << c.index;
        EXPECT_EQ(record.CurrentRaceChallengeIndex, c.expectedPerType) << c.index;
        // The positions and today's counts are reset in both cases, even where the indexes are
        // kept: both types land on chapter 1, entry 1, and the failure counts are emptied.
        EXPECT_EQ(record.CurrentPuzzleProgressionInfo, (ProgressionInfo{1, 1}));
        EXPECT_EQ(record.CurrentRaceChallengeProgressionInfo, (ProgressionInfo{1, 1}));
        EXPECT_EQ(record.ChallengesCompletedToday, 0);
        EXPECT_TRUE(record.GetRaceChallengePlayerData().DailyChallengesFailureCount.empty());
    }
}

TEST_F(ChallengeProgressionTest, OldRecordsSplitTheirIndexByType) {
    struct Case {
        int index, race, puzzle;
        int expectedRace, expectedPuzzle;
    };
    // The two results add up to the old index plus 2, since the shared index starts at -2: 7
    // splits into 4 and 5, 10 into 5 and 7, -1 into 0 and 1. The split is not always even, so
    // halving the index would be wrong. A record with only the puzzle index set, as in {0, 0, 3},
    // is still converted; one with both set is not.
    const Case cases[] = {
        {7, 0, 0, 4, 5},  {10, 0, 0, 5, 7}, {12, 0, 0, 7, 7}, {0, 0, 3, 1, 1},
        {-1, 0, 0, 0, 1}, {-2, 0, 0, 0, 0}, {7, 2, 3, 2, 3},  // already split: left alone
    };
    for (const auto& c : cases) {
        ProgressionPlayerData record;
        record.CurrentChallengeIndex = c.index;
        record.CurrentRaceChallengeIndex = c.race;
        record.CurrentPuzzleChallengeIndex = c.puzzle;
        // The conversion is static and changes the record passed in, so no service or onboarding
        // is needed here.
        ChallengeProgressionManager::TryConvertToSeparatePuzzleRacingChallenges(record);
        EXPECT_EQ(record.CurrentRaceChallengeIndex, c.expectedRace) << c.index;
        EXPECT_EQ(record.CurrentPuzzleChallengeIndex, c.expectedPuzzle) << c.index;
    }
}

TEST_F(ChallengeProgressionTest, CloudRestoredTextIsKeptInBounds) {
    {
        // The inner block limits the log capture to the unreadable text, whose error is expected.
        Engine::ScopedLogCapture log;
        // Text that is not JSON gives a default record and a logged error rather than an
        // exception, so a damaged save cannot stop the load.
        Saves().Save(ProgressionPlayerData::SAVE_KEY, std::string_view("{not json"));
        const ProgressionPlayerData record = ProgressionPlayerData::Load();
        EXPECT_EQ(record.TotalCompletedChallenges(), 0);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "cannot be read"));
    }
    // Each key is judged by itself. -40 is raised to the lowest index -2, the text "x" leaves the
    // total at 0, and the unknown type 9 becomes NONE, while the valid race index 2 beside them is
    // kept.
    Saves().Save(ProgressionPlayerData::SAVE_KEY,
                 std::string_view(R"({"CurrentChallengeIndex":-40,"SocketsFilled":99,"TotalCompletedChallenges":"x",
                                      "CurrentRaceChallengeIndex":2,"LastSelectedChallengeType":9})"));
    const auto service = MakeService();
    EXPECT_EQ(service->Record().CurrentChallengeIndex, -2);
    EXPECT_EQ(service->Record().CurrentRaceChallengeIndex, 2);
    EXPECT_EQ(service->Record().TotalCompletedChallenges(), 0);
    EXPECT_EQ(service->Record().LastSelectedChallengeType, eChallengeType::NONE);
    // The stored 99 sockets must end up below the number that earns a car. The check compares the
    // two values because the number needed differs, 2 during the onboarding and 3 at the first row
    // after it.
    EXPECT_LT(service->CollectedWheelCount(), service->WheelsToNewCar());
}

TEST_F(ChallengeProgressionTest, OnboardingRunsPuzzleThenRaceChallengeThenTheChosenType) {
    // The onboarding is registered before the service is made, so the index is already -2 at the
    // first look. The next test covers the opposite order.
    RegisterOnboarding(10);
    const auto service = MakeService();
    const auto telemetry = Tamsel::Analytics::RecordingEventHandler::Install();
    EXPECT_EQ(service->Record().CurrentChallengeIndex, -2);
    EXPECT_EQ(service->GetCurrentChallengeType(), eChallengeType::PUZZLE);
    EXPECT_EQ(service->WheelsToNewCar(), 2);  // during the onboarding
    // While the shared index is negative it answers for both types, so asking for the race
    // challenge also gives -2 and not that type's own index.
    EXPECT_EQ(service->GetChallengeIndex(eChallengeType::RACE_CHALLENGE), -2);
    EXPECT_EQ(service->GetCurrentChallengeID(eChallengeType::PUZZLE), "CHAPTER00_01");
    // In the onboarding the index decides the type, whatever type is passed: -2 asked as a race
    // challenge still finds the puzzle file, which has no suffix such as _TopSpeed.
    EXPECT_EQ(service->GetProgressionEntry(-2, eChallengeType::RACE_CHALLENGE)->FileName, "CHAPTER00_01");

    service->OnChallengeStarted(eChallengeType::PUZZLE, "CHAPTER00_01");
    const auto events = telemetry->Events();
    // Checked with ASSERT because back() on an empty list is undefined.
    ASSERT_FALSE(events.empty());
    const auto& start = events.back();
    EXPECT_EQ(start.Name, "StartChallenge");
    // Only the puzzle's level keys carry values; the race ones are sent as empty text and not left
    // out. The two prize keys are missing from this list, so only their presence and place are
    // checked below.
    const Tamsel::Analytics::EventParameters expected = {{"type", "puzzle"},
                                                         {"challenge_nb", "-2"},
                                                         {"challenge_level_puzzle", "1"},
                                                         {"challenge_level_chapter_puzzle", "0"},
                                                         {"challenge_level_race", ""},
                                                         {"challenge_level_chapter_race", ""},
                                                         {"challenge_complete_count", "0"},
                                                         {"nb_redwheels_needed", "2"},
                                                         {"nb_redwheels_remaining", "2"},
                                                         {"total_nb_redwheels_earned", "0"},
                                                         {"custom", "True"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(start.Parameters.at(key), value) << key;
    std::vector<std::string> keys;
    for (const auto& [key, value] : start.Parameters) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "challenge_prize", "challenge_prize_reward_nb", "challenge_nb",
                                              "challenge_level_puzzle", "challenge_level_race",
                                              "challenge_level_chapter_puzzle", "challenge_level_chapter_race",
                                              "challenge_complete_count", "nb_redwheels_needed",
                                              "nb_redwheels_remaining", "total_nb_redwheels_earned", "custom"}))
        << "the keys reach the handlers in the event's own order";
    // Completing moves the shared index from -2 to -1, which switches the type to race challenge,
    // and takes the puzzle position from the onboarding chapter 0 to {1, 1}.
    service->OnChallengeCompleted(eChallengeType::PUZZLE, 20);
    EXPECT_EQ(service->Record().CurrentChallengeIndex, -1);
    EXPECT_EQ(service->GetCurrentChallengeType(), eChallengeType::RACE_CHALLENGE);
    EXPECT_EQ(service->Record().CurrentPuzzleProgressionInfo, (ProgressionInfo{1, 1}));
    EXPECT_EQ(SavedRecord()["CurrentChallengeIndex"], -1);  // saved with the completion

    service->OnChallengeStarted(eChallengeType::RACE_CHALLENGE,
                                service->GetCurrentChallengeID(eChallengeType::RACE_CHALLENGE));
    service->OnChallengeCompleted(eChallengeType::RACE_CHALLENGE, 40);
    // From index 0 on the index no longer dictates the type. Race challenge stays current until
    // SetSelectedChallengeType picks the puzzle.
    EXPECT_EQ(service->Record().CurrentChallengeIndex, 0);
    EXPECT_EQ(service->GetCurrentChallengeType(), eChallengeType::RACE_CHALLENGE);
    service->SetSelectedChallengeType(eChallengeType::PUZZLE);
    EXPECT_EQ(service->GetCurrentChallengeType(), eChallengeType::PUZZLE);
    EXPECT_EQ(service->ChallengesCompletedToday(), 2);
    EXPECT_EQ(service->ChallengesCompletedToday(eChallengeType::PUZZLE), 1);
    // An index counts as completed when it lies behind the current one: with the current index at
    // 0, -2 is done and 0 itself is not.
    EXPECT_TRUE(service->IsChallengeCompleted(-2));
    EXPECT_FALSE(service->IsChallengeCompleted(0));
}

TEST_F(ChallengeProgressionTest, RecordMadeBeforeTheOnboardingControllerSettlesOnceOneExists) {
    const auto service = MakeService();  // no controller yet, as at the game's start
    // Without a controller the service cannot tell whether the player is in the onboarding, so it
    // leaves the index unsettled instead of fixing a guess.
    EXPECT_FALSE(service->Record().IsIndexSettled());
    RegisterOnboarding(10);
    // The test does not notify the service of the new controller. By this query the index has been
    // settled to -2, and the check on the save shows it was stored as well.
    EXPECT_EQ(service->GetCurrentChallengeType(), eChallengeType::PUZZLE);
    EXPECT_EQ(service->Record().CurrentChallengeIndex, -2);
    EXPECT_EQ(SavedRecord()["CurrentChallengeIndex"], -2);

    // A saved record keeps its index whatever the controller says.
    RacingServices::Clear();
    // Clearing the services first takes the controller away, so the second service also starts
    // without one. Step 10 would settle a fresh record to -2, but the stored 4 must win.
    Saves().Save(ProgressionPlayerData::SAVE_KEY, std::string_view(R"({"CurrentChallengeIndex":4})"));
    const auto later = MakeService();
    RegisterOnboarding(10);
    // NONE asks for the shared index and not for that of one type.
    EXPECT_EQ(later->GetChallengeIndex(eChallengeType::NONE), 4);
}

TEST_F(ChallengeProgressionTest, IndexesAndPositionsByType) {
    RegisterOnboarding(99990);
    const auto service = MakeService();
    // A reference to the live record, so the assignments below change what the service works with
    // at once.
    auto& record = service->Record();
    EXPECT_EQ(service->WheelsToNewCar(), 3);  // the table's first row
    // A negative shared index is returned for the puzzle too. Once it is 3, the puzzle's own index
    // 2 is returned instead.
    record.CurrentChallengeIndex = -1;
    EXPECT_EQ(service->GetChallengeIndex(eChallengeType::PUZZLE), -1);
    record.CurrentChallengeIndex = 3;
    record.CurrentPuzzleChallengeIndex = 2;
    EXPECT_EQ(service->GetChallengeIndex(eChallengeType::PUZZLE), 2);

    // A race challenge completed at the last entry of a chapter moves to the next chapter.
    record.CurrentRaceChallengeProgressionInfo = {1, 6};
    record.CurrentPuzzleProgressionInfo = {1, 2};
    // The record ignores a completion without an id, so the manager gets one before the completion
    // is reported.
    service->GetChallengeManager(eChallengeType::RACE_CHALLENGE)->SetCurrentChallengeID("CHAPTER01_06_Trickster");
    service->OnChallengeCompleted(eChallengeType::RACE_CHALLENGE, 50);
    // Entry 6 is the last of chapter 1, so the race position goes to {2, 1}. The puzzle position
    // {1, 2} must not move with it.
    EXPECT_EQ(record.CurrentRaceChallengeProgressionInfo, (ProgressionInfo{2, 1}));
    EXPECT_EQ(record.CurrentPuzzleProgressionInfo, (ProgressionInfo{1, 2}));
    // Positions before the current one are completed; the current one, {2, 1}, is not yet.
    EXPECT_TRUE(service->IsChallengeCompleted(eChallengeType::RACE_CHALLENGE, {1, 6}));
    EXPECT_FALSE(service->IsChallengeCompleted(eChallengeType::RACE_CHALLENGE, {2, 1}));

    // The id alone finds the manager: CHAPTER01_02 is a puzzle, and the same place with a suffix
    // is a race challenge. An id that belongs to neither gives null, which callers must check.
    EXPECT_EQ(service->GetChallengeManager("CHAPTER01_02")->ChallengeType(), eChallengeType::PUZZLE);
    EXPECT_EQ(service->GetChallengeManager("CHAPTER01_02_Sturdy")->ChallengeType(), eChallengeType::RACE_CHALLENGE);
    EXPECT_EQ(service->GetChallengeManager("my-own-track"), nullptr);
    EXPECT_EQ(service->GetChallengeManager(eChallengeType::NONE), nullptr);

    // An index below the range is raised to -2, and the positions follow it: the puzzle goes back
    // to {0, 1}. The log text limits its index the same way, showing -5 as -2.
    service->SetChallengeIndex(-7);
    EXPECT_EQ(record.CurrentChallengeIndex, -2);
    EXPECT_EQ(record.CurrentPuzzleProgressionInfo, (ProgressionInfo{0, 1}));
    EXPECT_EQ(service->LogChallengeInfo(eChallengeType::PUZZLE, -5, false),
              "Index: -2, Type: PUZZLE, Progression Info: (0, 1), File Name: CHAPTER00_01");
}

TEST_F(ChallengeProgressionTest, NewDayEmptiesTodayAndTheFailureCounts) {
    RegisterOnboarding(99990);
    const auto service = MakeService();
    auto* races = dynamic_cast<RaceChallengeManager*>(service->GetChallengeManager(eChallengeType::RACE_CHALLENGE));
    // A failed cast gives null, and ASSERT ends the test before the pointer is used.
    ASSERT_NE(races, nullptr);
    // Failures are counted under the current id, so it has to be set first. Two failures then give
    // a count of 2 under that id.
    races->SetCurrentChallengeID("CHAPTER01_01_Lightweight");
    races->NotifyChallengeFailure();
    races->NotifyChallengeFailure();
    EXPECT_EQ(service->Record().GetRaceChallengePlayerData().DailyChallengesFailureCount.at("CHAPTER01_01_Lightweight"),
              2);
    service->Record().ChallengesCompletedToday = 3;
    service->OnNewDay();
    EXPECT_TRUE(service->Record().GetRaceChallengePlayerData().DailyChallengesFailureCount.empty());
    // The test does not call Save, so finding 0 here shows that OnNewDay stores the record itself.
    EXPECT_EQ(SavedRecord()["ChallengesCompletedToday"], 0);
    std::string text;
    EXPECT_EQ(ChallengeProgressionManager::ChallengeInfo.GetAllInfo(text), 11);
    // rfind with start 0 can match only at the beginning, so this is a prefix check; the rest of
    // the text is free to change.
    EXPECT_EQ(text.rfind("Challenge completed today: 0\n\nWheels Collected: 0", 0), 0u) << text;
}

TEST_F(ChallengeProgressionTest, OnboardingRaceChallengeSkipsTheCarSelection) {
    // Step 60 is not above 69, so the challenge onboarding is still running.
    auto onboarding = RegisterOnboarding(60);
    const auto service = MakeService();
    auto* races = service->GetChallengeManager(eChallengeType::RACE_CHALLENGE);
    EXPECT_EQ(service->GetChallengeManager(eChallengeType::PUZZLE)->FlowAction(), "GO_TO_PUZZLE_SCENE");
    EXPECT_EQ(races->FlowAction(), "GO_TO_RACE_CHALLENGE_SCENE");
    // Asking for the flow action has a side effect here: it also sets the current race challenge,
    // since no car selection follows that could do it.
    EXPECT_EQ(races->CurrentChallengeID(), "CHAPTER00_01_TopSpeed");  // started at once
    // Changing the shared object is enough; the manager asks for the step again on each call and
    // now sends the player to the car selection.
    onboarding->step = 99990;
    EXPECT_EQ(races->FlowAction(), "GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE");
}

}  // namespace
