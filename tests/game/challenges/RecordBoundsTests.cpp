// The progression and rewards records read as the outside input they are
// (they come back from the cloud): counters clamped to their range when
// read and when counted on, with no signed overflow; positions below the
// first chapter falling back to it; one member of the wrong kind dropped
// with the rest kept; the daily failure map capped.
#include <climits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/RecordFields.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "tests/game/challenges/ChallengeServiceTestSupport.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Engine::LogType;
using Progression::ProgressionInfo;
using RecordFields::MAX_COUNT;
using eChallengeType = GameEnums::eChallengeType;

// The tests feed saved text through FromJson, or through the save store and a started service, and
// check both the values read and what was logged about them.
class RecordBoundsTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeTypes();
    }

    // The JSON is turned into text and parsed again, so a test goes through the same reader as a
    // saved record. A null record is reported here, but the caller still gets it and would then
    // dereference it.
    static std::unique_ptr<ProgressionPlayerData> Read(const nlohmann::json& json) {
        auto record = ProgressionPlayerData::FromJson(json.dump());
        EXPECT_TRUE(record);
        return record;
    }
};

TEST_F(RecordBoundsTest, CountersAreClampedWhenReadAndWhenCountedOn) {
    struct Case {
        const char* key;
        nlohmann::json saved;
        int expected;
    };
    // These values all lie outside their range, so each must come back as the nearest limit.
    // 5,000,000,000 does not fit a 32-bit int, and 18,000,000,000,000,000,000 does not even fit a
    // signed 64-bit one, so the reader must handle unsigned numbers too. The lower limit is 0 for
    // the counts but MIN_CHALLENGE_INDEX for the two positions.
    const Case cases[] = {
        {"TotalCompletedChallenges", INT_MAX, MAX_COUNT},
        {"TotalCompletedChallenges", -5, 0},
        {"TotalCompletedChallenges", 5'000'000'000LL, MAX_COUNT},
        {"TotalCompletedChallenges", 18'000'000'000'000'000'000ULL, MAX_COUNT},
        {"CurrentChallengeIndex", INT_MAX, MAX_COUNT},
        {"CurrentChallengeIndex", INT_MIN, ProgressionPlayerData::MIN_CHALLENGE_INDEX},
        {"CurrentRaceChallengeIndex", -7'000'000'000LL, ProgressionPlayerData::MIN_CHALLENGE_INDEX},
        {"ChallengesCompletedToday", -1, 0},
        {"RaceChallengesCompletedToday", INT_MAX, MAX_COUNT},
        {"SocketsFilled", -3, 0},
        {"NewRewardsUnlocked", INT_MAX, MAX_COUNT},
    };
    // Maps a saved key to the value read for it. The last return answers for any key not listed,
    // so a new row with a new key needs its own line here or it would be compared with
    // NewRewardsUnlocked.
    auto value = [](const ProgressionPlayerData& record, std::string_view key) {
        if (key == "TotalCompletedChallenges") return record.TotalCompletedChallenges();
        if (key == "CurrentChallengeIndex") return record.CurrentChallengeIndex;
        if (key == "CurrentRaceChallengeIndex") return record.CurrentRaceChallengeIndex;
        if (key == "ChallengesCompletedToday") return record.ChallengesCompletedToday;
        if (key == "RaceChallengesCompletedToday") return record.RaceChallengesCompletedToday;
        if (key == "SocketsFilled") return record.SocketsFilled;
        return record.NewRewardsUnlocked();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.saved.dump());
        // A new capture for each row: several rows share a key, and a warning from an earlier one
        // would otherwise satisfy the check below.
        Engine::ScopedLogCapture log;
        const auto record = Read({{c.key, c.saved}});
        EXPECT_EQ(value(*record, c.key), c.expected);
        // The warning has to name the key, so that a log tells which member was clamped.
        EXPECT_TRUE(log->Contains(LogType::Warning, c.key));
    }

    // Every counter at the top, and one more completion of each type: no
    // counter passes its range (the sanitizers catch any signed overflow).
    nlohmann::json top;
    // INT_MAX is written rather than MAX_COUNT, so the counters are first clamped on reading and
    // then counted on from exactly their upper limit.
    for (const char* key : {"TotalCompletedChallenges", "CurrentChallengeIndex", "CurrentRaceChallengeIndex",
                            "CurrentPuzzleChallengeIndex", "ChallengesCompletedToday", "RaceChallengesCompletedToday",
                            "PuzzleChallengesCompletedToday"})
        top[key] = INT_MAX;
    top["CurrentPuzzleProgressionInfo"] = {{"x", INT_MAX}, {"y", INT_MAX}};
    auto record = Read(top);
    for (const auto type : {eChallengeType::RACE_CHALLENGE, eChallengeType::PUZZLE})
        record->RegisterNewCompletedChallenge(type, {2, 1}, "CHAPTER01_01_Lightweight", 30);
    // Both completions, race and puzzle, count towards this total, so it was asked to pass its
    // limit twice.
    EXPECT_EQ(record->TotalCompletedChallenges(), MAX_COUNT);
    EXPECT_EQ(record->CurrentChallengeIndex, MAX_COUNT);
    EXPECT_EQ(record->CurrentRaceChallengeIndex, MAX_COUNT);
    EXPECT_EQ(record->PuzzleChallengesCompletedToday, MAX_COUNT);
    // The true sum is 4,294,967,294, which no 32-bit int holds, so the limit must be applied
    // without first adding in int.
    EXPECT_EQ(RecordFields::AddClamped(INT_MAX, INT_MAX), MAX_COUNT);
    // The third argument sets the lower limit. INT_MIN and -1 make -2,147,483,649, below the range
    // of int, and the answer is the -2 given.
    EXPECT_EQ(RecordFields::AddClamped(INT_MIN, -1, -2), -2);

    // The service starts on such a record and asks its positions without overflowing.
    Saves().Save(ProgressionPlayerData::SAVE_KEY, std::string_view(top.dump()));
    // The record is saved before the service is made, because the service takes its counters from
    // the save store when it starts.
    const auto service = ChallengeTesting::MakeShippedService();
    EXPECT_EQ(service->TotalCompletedChallengesCount(), MAX_COUNT);
    (void)service->GetProgressionEntry(service->GetChallengeIndex(eChallengeType::PUZZLE), eChallengeType::PUZZLE);
    // OnChallengeCompleted is given the type but no challenge ID, so the start call comes first
    // and names the challenge being played.
    service->OnChallengeStarted(eChallengeType::PUZZLE, service->GetCurrentChallengeID(eChallengeType::PUZZLE));
    service->OnChallengeCompleted(eChallengeType::PUZZLE, 20);
    EXPECT_EQ(service->TotalCompletedChallengesCount(), MAX_COUNT);
}

// Two ways of failing are kept apart. A position that can be read but is out of range is logged as
// an error, and its fallback depends on CurrentChallengeIndex; a value that is no position at all
// is dropped with a warning and leaves the default.
TEST_F(RecordBoundsTest, APositionBelowTheFirstChapterFallsBackToItWithALoggedError) {
    struct Case {
        nlohmann::json saved;
        int index;
        ProgressionInfo expected;
        LogType logged;
    };
    // With index 5 a bad position becomes {1, 1}, with index -2 it becomes {0, 1}. The array and
    // the text "3,4" give {0, 1} although their index is 5, since they are dropped before any
    // range is checked. In the last row LogType::Log stands for a good position, about which
    // nothing may be logged.
    const Case cases[] = {
        {{{"x", -3}, {"y", 1}}, 5, {1, 1}, LogType::Error},
        {{{"x", 2}, {"y", 0}}, 5, {1, 1}, LogType::Error},
        {{{"x", 2}, {"y", -9}}, -2, {0, 1}, LogType::Error},
        {{{"x", INT_MAX}, {"y", 1}}, 5, {1, 1}, LogType::Error},
        {nlohmann::json::array({1, 2}), 5, {0, 1}, LogType::Warning},
        {"3,4", 5, {0, 1}, LogType::Warning},
        {{{"x", 3}, {"y", 2}}, 5, {3, 2}, LogType::Log},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.dump());
        Engine::ScopedLogCapture log;
        // SocketsFilled travels along as a good neighbour: it must read as 1 whatever happens to
        // the position beside it.
        const auto record =
            Read({{"CurrentChallengeIndex", c.index}, {"CurrentPuzzleProgressionInfo", c.saved}, {"SocketsFilled", 1}});
        EXPECT_EQ(record->CurrentPuzzleProgressionInfo.x, c.expected.x);
        EXPECT_EQ(record->CurrentPuzzleProgressionInfo.y, c.expected.y);
        EXPECT_EQ(record->SocketsFilled, 1) << "the other members are kept";
        if (c.logged != LogType::Log)
            EXPECT_TRUE(log->Contains(c.logged, "CurrentPuzzleProgressionInfo"));
        else
            EXPECT_EQ(log->Count(LogType::Warning) + log->Count(LogType::Error), 0u);
    }

    // Negative counters and a position below the chapters: the zone still has
    // a current challenge, and completions count on from zero.
    Saves().Save(ProgressionPlayerData::SAVE_KEY,
                 std::string_view(R"({"CurrentChallengeIndex":4,"TotalCompletedChallenges":-12,
                                      "CurrentPuzzleChallengeIndex":3,"CurrentRaceChallengeIndex":3,
                                      "CurrentPuzzleProgressionInfo":{"x":-1,"y":-1}})"));
    // This runs through the service and not just the record, since a bad position matters most
    // where the current challenge is looked up from it.
    const auto service = ChallengeTesting::MakeShippedService();
    EXPECT_EQ(service->TotalCompletedChallengesCount(), 0);
    const std::string current = service->GetCurrentChallengeID(eChallengeType::PUZZLE);
    EXPECT_FALSE(current.empty()) << "the zone has a current challenge";
    service->OnChallengeStarted(eChallengeType::PUZZLE, current);
    service->OnChallengeCompleted(eChallengeType::PUZZLE, 20);
    // The saved -12 was read as 0, so one completion makes 1. Counting on from the raw value would
    // have given -11.
    EXPECT_EQ(service->TotalCompletedChallengesCount(), 1);
}

// The two records complement each other: the reward ID, the flag and the last unlocked ID are each
// good in one and of the wrong kind in the other. The index is too high in the first and too low
// in the second.
TEST_F(RecordBoundsTest, OneBadMemberOfTheRewardsRecordIsDroppedAndTheRestKept) {
    Engine::ScopedLogCapture log;
    const auto record = VehicleProgressionSaveData::FromJson(
        R"({"CurrentDayRewardID": 5, "PresentedNewReward": true, "LastUnlockedID": "CAR_Sturdy",
            "NextReUnlockVehicleIndex": 99999999999})");
    ASSERT_TRUE(record);
    // The number 5 is not turned into the text "5"; the member keeps its empty default.
    EXPECT_EQ(record->CurrentDayRewardID, "");
    EXPECT_TRUE(record->PresentedNewReward);
    EXPECT_EQ(record->LastUnlockedID, "CAR_Sturdy");
    // Cutting 99,999,999,999 down to 32 bits would leave 1,215,752,191, a positive number that
    // looks plausible, which is why the value is compared with the limit before it is narrowed.
    EXPECT_EQ(record->NextReUnlockVehicleIndex, MAX_COUNT) << "clamped, never truncated";
    EXPECT_TRUE(log->Contains(LogType::Warning, "CurrentDayRewardID"));
    EXPECT_TRUE(log->Contains(LogType::Warning, "NextReUnlockVehicleIndex"));

    const auto others = VehicleProgressionSaveData::FromJson(
        R"({"CurrentDayRewardID": "CAR_Zoom", "PresentedNewReward": "yes", "LastUnlockedID": ["x"],
            "NextReUnlockVehicleIndex": -4})");
    ASSERT_TRUE(others);
    EXPECT_EQ(others->CurrentDayRewardID, "CAR_Zoom");
    // The text "yes" does not count as true; a flag of the wrong kind stays at its default.
    EXPECT_FALSE(others->PresentedNewReward);
    EXPECT_EQ(others->LastUnlockedID, "");
    EXPECT_EQ(others->NextReUnlockVehicleIndex, 0);
    // What it keeps reads back the same.
    const auto again = VehicleProgressionSaveData::FromJson(others->ToJson());
    ASSERT_TRUE(again);
    // Comparing the written texts covers every member the record saves, and shows that a cleaned
    // record is stable: reading it once more changes nothing.
    EXPECT_EQ(again->ToJson(), others->ToJson());
}

// The cap is kept on both ways in: when failures are added one at a time, and when a saved map is
// read.
TEST_F(RecordBoundsTest, TheDailyFailureMapIsCappedWithTheOldestDropped) {
    RaceChallengePlayerData data;
    auto& failures = data.DailyChallengesFailureCount;
    {
        Engine::ScopedLogCapture log;
        // Ten more IDs than fit, so the last ten additions push out C0 to C9.
        for (std::size_t i = 0; i < DailyFailureCounts::MAX_DAILY_FAILURES + 10; ++i)
            failures.Add("C" + std::to_string(i));
        EXPECT_TRUE(log->Contains(LogType::Warning, "C9 are dropped"));
    }
    EXPECT_EQ(failures.size(), DailyFailureCounts::MAX_DAILY_FAILURES);
    EXPECT_FALSE(failures.contains("C9"));
    // C9 and C10 sit on either side of the cut. As text C10 sorts before C9, so dropping by key
    // order would have taken C10 first; it is the order of adding that counts.
    EXPECT_TRUE(failures.contains("C10"));
    // Writing through the index operator goes round the clamp and plants INT_MAX. Add then has to
    // bring the count down to MAX_COUNT where a plain increment would overflow.
    failures["C10"] = INT_MAX;
    failures.Add("C10");
    EXPECT_EQ(failures.at("C10"), MAX_COUNT);

    // A saved map of 100,000 challenges, with some counts of the wrong kind
    // and one out of range: read within the cap, logged.
    nlohmann::json map = nlohmann::json::object();
    // The IDs run from ID100000 to ID199999, all six digits long, so their text order is their
    // number order. Each fiftieth, starting with ID100000, holds text instead of a count, which
    // makes 2,000 bad entries and leaves 98,000 integers.
    for (int i = 0; i < 100'000; ++i)
        map["ID" + std::to_string(100'000 + i)] = i % 50 == 0 ? nlohmann::json("x") : nlohmann::json(i);
    map["ID100001"] = -8;
    Engine::ScopedLogCapture log;
    const auto record = Read({{"RaceChallengePlayerData", {{"DailyChallengesFailureCount", map}}}});
    const auto& read = record->GetRaceChallengePlayerData().DailyChallengesFailureCount;
    EXPECT_EQ(read.size(), DailyFailureCounts::MAX_DAILY_FAILURES);
    // The -8 is raised to 0 and the entry stays. Being near the front of the map it also survives
    // the cap, so on reading it is later entries that are left out, whereas Add drops the
    // earliest.
    EXPECT_EQ(read.at("ID100001"), 0);
    EXPECT_FALSE(read.contains("ID100000")) << "a count that is no integer is dropped";
    EXPECT_TRUE(log->Contains(LogType::Warning, "are dropped"));
    EXPECT_TRUE(log->Contains(LogType::Warning, "not integers"));
    // Written out and parsed again to check that the cap holds in the saved text as well.
    const auto saved = nlohmann::json::parse(record->ToJson());
    EXPECT_EQ(saved["RaceChallengePlayerData"]["DailyChallengesFailureCount"].size(),
              DailyFailureCounts::MAX_DAILY_FAILURES);

    // A map of the wrong shape is dropped with a warning; the rest is read.
    for (const nlohmann::json& bad : {nlohmann::json::array({1, 2}), nlohmann::json("3")}) {
        // An inner capture for each shape, because the outer one has already seen warnings about
        // the large map.
        Engine::ScopedLogCapture shapeLog;
        const auto shaped =
            Read({{"SocketsFilled", 2}, {"RaceChallengePlayerData", {{"DailyChallengesFailureCount", bad}}}});
        EXPECT_TRUE(shaped->GetRaceChallengePlayerData().DailyChallengesFailureCount.empty());
        EXPECT_EQ(shaped->SocketsFilled, 2);
        EXPECT_TRUE(shapeLog->Contains(LogType::Warning, "daily failures"));
    }
}

}  // namespace
