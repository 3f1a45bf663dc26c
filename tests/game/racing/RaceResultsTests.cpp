// The per-track race record: the best-time table, the merge of two humans'
// best times, the stored JSON (keys in property order, read back, broken
// texts), and the winner and loser among several records.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/files/StageDataManager.h"
#include "game/racing/RaceResults.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/RecordingModeStage.h"

namespace {

using Tamsel::Racing::RaceResults;
using Lap = RaceResults::sLapBestTime;

class RaceResultsTest : public EngineTesting::EngineTest {};

// Flattens the record's table to (laps, time) pairs in stored order, so that one EXPECT_EQ checks
// the times and the order of the entries together.
std::vector<std::pair<int, float>> Table(const RaceResults& results) {
    std::vector<std::pair<int, float>> table;
    for (const Lap& lap : results.LapBestTimes()) table.emplace_back(lap.LapsCount, lap.BestTime);
    return table;
}

// Every case replays its races on a fresh record. The two pair types run opposite ways: a race is
// (time, laps), a table entry is (laps, time).
TEST_F(RaceResultsTest, BestTimesPerLapCount) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, int>> races;  // (time, laps) in order
        std::vector<std::pair<int, float>> table;
        bool isHighscore;
    };
    // A lap count's first time is no highscore, and neither is an equal one; only beating an
    // earlier time for the same lap count is. In the last case 29.0 beats 30.0 for 3 laps after a
    // 1-lap race, so the 3-lap entry changes in place and stays ahead of the 1-lap entry.
    const std::vector<Case> cases{
        {"first race", {{30.0f, 3}}, {{3, 30.0f}}, false},
        {"faster", {{30.0f, 3}, {28.5f, 3}}, {{3, 28.5f}}, true},
        {"slower", {{30.0f, 3}, {31.0f, 3}}, {{3, 30.0f}}, false},
        {"equal", {{30.0f, 3}, {30.0f, 3}}, {{3, 30.0f}}, false},
        {"other lap count", {{30.0f, 3}, {12.0f, 1}}, {{3, 30.0f}, {1, 12.0f}}, false},
        {"faster after another lap count", {{30.0f, 3}, {12.0f, 1}, {29.0f, 3}}, {{3, 29.0f}, {1, 12.0f}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceResults results;
        for (const auto& [time, laps] : c.races) results.UpdateBestTimes(time, laps);
        EXPECT_EQ(Table(results), c.table);
        EXPECT_EQ(results.IsHighscore(), c.isHighscore);
    }
}

// The two records overlap at 3 laps, where 27.0 beats 31.0, and only the argument has a 1-lap
// time, which is appended. The merge changes the record it is called on, and that record's
// Duration stays 31.0 although its 3-lap best is now 27.0.
TEST_F(RaceResultsTest, MergingKeepsEitherRecordsBestTimePerLapCount) {
    RaceResults last;
    last.SetDuration(31.0f);
    last.UpdateBestTimes(31.0f, 3);
    RaceResults first;
    first.UpdateBestTimes(27.0f, 3);
    first.UpdateBestTimes(11.0f, 1);
    last.MergeBestTimes(first);
    EXPECT_EQ(Table(last), (std::vector<std::pair<int, float>>{{3, 27.0f}, {1, 11.0f}}));
    EXPECT_FLOAT_EQ(last.Duration(), 31.0f) << "the other fields stay the last human's";
}

// The whole text is compared, so a change of key order or number format fails here. 12.3f must
// print as 12.3 without the float's extra digits, and 48.0f keeps its fraction while the zero
// scores print as a bare 0.
TEST_F(RaceResultsTest, TheStoredTextKeepsPropertyOrderAndReadsBack) {
    RaceResults results;
    results.SetCourseID("MyTrack");
    results.SetDuration(12.3f);
    results.SetDistanceXPAquired(48.0f);
    results.UpdateBestTimes(12.3f, 2);
    EXPECT_EQ(results.ToJson(),
              R"({"CourseID":"MyTrack","Duration":12.3,"Score":{"FirstPlaceBonus":0},"IsHighscore":false,)"
              R"("BoltXPAquired":0,"DistanceXPAquired":48.0,"LapBestTimes":[{"BestTime":12.3,"LapsCount":2}]})");

    // SaveRecord gets its own copy of the record. It is stored under the course ID plus
    // ".Results", the key that the next check and the broken texts further down rely on.
    RaceResults::SaveRecord("MyTrack", std::make_shared<RaceResults>(results));
    EXPECT_TRUE(Tamsel::Saving::SaveManager::Instance()->ContainsKey("MyTrack.Results"));
    const auto loaded = RaceResults::LoadRecord("MyTrack");
    ASSERT_NE(loaded, nullptr);
    // Comparing the texts covers every stored property at once, including ones added later.
    EXPECT_EQ(loaded->ToJson(), results.ToJson());
    RaceResults::DeleteRecord("MyTrack");
    EXPECT_EQ(RaceResults::LoadRecord("MyTrack"), nullptr);
    EXPECT_THROW(RaceResults::SaveRecord("MyTrack", nullptr), Tamsel::ArgumentNullException);
}

/// What `jq -c <filter>` prints for the file; nullopt without jq.
std::optional<std::string> Jq(const std::string& filter, const std::string& file) {
    // popen only starts a shell, so it would succeed even without jq. Asking the shell for the
    // command first lets the caller tell a missing tool from an empty answer.
    if (std::system("command -v jq > /dev/null 2>&1") != 0) return std::nullopt;
    // The single quotes keep the shell from acting on the brackets and spaces in the filter, so a
    // filter must not contain a single quote itself. The path goes in unquoted and must be free of
    // spaces.
    const std::string command = std::string("jq -c '").append(filter).append("' ").append(file);
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    // A line longer than 255 characters arrives in several pieces, which the loop joins. The
    // newline that jq prints is kept, so expected texts end in \n.
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) out += buffer;
    pclose(pipe);
    return out;
}

// The quotes in the course ID test the escaping, and 21.25 has an exact binary form, so no
// rounding can blur the comparison.
TEST_F(RaceResultsTest, AnotherJsonReaderReadsTheStoredText) {
    RaceResults results;
    results.SetCourseID("Track \"One\"");
    results.UpdateBestTimes(21.25f, 3);
    const std::string file = (dataDir() / "record.json").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before jq opens it.
    std::ofstream(file) << results.ToJson();
    // keys_unsorted reports the keys as they stand in the file; the plain keys filter would sort
    // them and hide a wrong order.
    const auto keys = Jq("keys_unsorted", file);
    if (!keys) GTEST_SKIP() << "jq is not installed (scripts/setup installs it)";
    EXPECT_EQ(*keys,
              "[\"CourseID\",\"Duration\",\"Score\",\"IsHighscore\",\"BoltXPAquired\",\"DistanceXPAquired\","
              "\"LapBestTimes\"]\n");
    // The result is dereferenced unchecked because the first call has already shown that jq is
    // there.
    EXPECT_EQ(*Jq("[.CourseID, .LapBestTimes[0].BestTime, .LapBestTimes[0].LapsCount, .Score.FirstPlaceBonus]", file),
              "[\"Track \\\"One\\\"\",21.25,3,0]\n");
}

TEST_F(RaceResultsTest, BrokenSavedTextsAreLoggedAndReplaced) {
    auto* saves = Tamsel::Saving::SaveManager::Instance();
    {
        // A text cut off after its first key does not parse at all: loading gives null and logs
        // the reason.
        saves->Save("Broken.Results", std::string_view("{\"CourseID\":"), true);
        Engine::ScopedLogCapture log;
        EXPECT_EQ(RaceResults::LoadRecord("Broken"), nullptr) << "a new record replaces it";
        EXPECT_TRUE(log->Contains("is not a JSON object"));
    }
    // This text parses, but two of its three entries are unusable: one has a lap count of 0, the
    // other a string for its time. They are dropped one by one, and the valid 20 for 2 laps
    // survives along with the record.
    saves->Save("Odd.Results",
                std::string_view(R"({"Duration":9,"LapBestTimes":[{"BestTime":9.5,"LapsCount":0},)"
                                 R"({"BestTime":"x","LapsCount":2},{"BestTime":20,"LapsCount":2}]})"),
                true);
    Engine::ScopedLogCapture log;
    const auto odd = RaceResults::LoadRecord("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(Table(*odd), (std::vector<std::pair<int, float>>{{2, 20.0f}}));
    EXPECT_TRUE(log->Contains("A saved best time is dropped"));
}

// Both puzzles are raced under the same temporary stage ID, so the stage data created last decides
// whose record that ID means. A saves 20, B starts empty and saves 35, and going back to A must
// give 20 again.
TEST_F(RaceResultsTest, EachRacedPuzzleKeepsItsOwnRecordUnderTheTemporaryStage) {
    using Tamsel::Racing::IModeStage;
    using Tamsel::Racing::RacingServices;
    using Tamsel::Racing::Grids::StageDataManager;
    const std::string temp(StageDataManager::TEMP_STAGE_ID);
    auto stage = std::make_shared<ModeStageTesting::RecordingModeStage>(temp, true);
    RacingServices::Set<IModeStage>(stage);
    auto race = [](float time) {
        auto results = std::make_shared<RaceResults>();
        results->UpdateBestTimes(time, 1);
        return results;
    };

    stage->records->CreateTempStageData("PuzzleA", 1);  // the first puzzle ever raced
    RaceResults::SaveRecord(temp, race(20.0f));
    stage->records->CreateTempStageData("PuzzleB", 1);
    EXPECT_EQ(RaceResults::LoadRecord(temp), nullptr) << "puzzle B has raced nothing yet";
    RaceResults::SaveRecord(temp, race(35.0f));

    stage->records->CreateTempStageData("PuzzleA", 1);
    const auto again = RaceResults::LoadRecord(temp);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->BestTimeFor(1), 20.0f) << "puzzle A's best time, not B's";
    // The record was saved through the temporary ID, yet it is found under the puzzle's own ID.
    EXPECT_TRUE(RaceResults::HasRecord("PuzzleB"));
    RacingServices::Remove<IModeStage>();
}

// EXPECT_EQ on shared pointers compares addresses, so it can tell a from b although both hold
// 12.5. Null entries are skipped, the first of equal times is both winner and loser, and a list
// with only nulls has no winner.
TEST_F(RaceResultsTest, WinnerAndLoser) {
    const auto a = std::make_shared<RaceResults>(12.5f);
    const auto b = std::make_shared<RaceResults>(12.5f);
    const auto c = std::make_shared<RaceResults>(20.0f);
    const std::vector<std::shared_ptr<RaceResults>> tie{nullptr, a, b};
    EXPECT_EQ(RaceResults::GetWinner(tie), a) << "the first of equal times";
    EXPECT_EQ(RaceResults::GetLoser(tie), a);
    const std::vector<std::shared_ptr<RaceResults>> three{c, a, b};
    EXPECT_EQ(RaceResults::GetWinner(three), a);
    EXPECT_EQ(RaceResults::GetLoser(three), c);
    const std::vector<std::shared_ptr<RaceResults>> none{nullptr};
    EXPECT_EQ(RaceResults::GetWinner(none), nullptr);
}

}  // namespace
