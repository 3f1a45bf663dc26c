// Challenge map names, the two catalogs and the race-challenge record: the
// grammar of the names, the lookups by name and by numbers, and the shipped
// maps, each catalogued and loadable.

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "game/challenges/ChallengeCatalogRefresher.h"
#include "game/challenges/ChallengeFileData.h"
#include "game/challenges/ChallengeMapCollectionData.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/RaceChallengeData.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Edge = Vehicles::eVehicleEdgeType;

// Checks challenge names from their text up to the shipped data assets. Names are parsed into
// chapter, challenge and, for races, an edge; the catalogs build their lookups by name and by
// numbers from those parts. The later tests compare the stored catalogs with a fresh scan of the
// map folders, open each listed map, and compare refreshed files with the shipped ones. The name
// grammar and the race record are tested without this fixture, as they need no registered types.
class ChallengeMapCatalogTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeTypes();
    }
};

TEST(ChallengeFileDataTest, NamesAreReadByTheirGrammar) {
    struct Case {
        const char* name;
        bool race;
        int chapter;
        int challenge;
        bool valid;
        // Compared for race rows only; in puzzle rows NONE is just a filler.
        Edge edge;
    };
    // A puzzle name has two parts and a race name three, split at the underscores. "CHAPTER1_" has
    // an empty second part, which reads as 0 and is valid, while "CHAPTER1__" has three parts and
    // is refused as a puzzle. A negative chapter makes the data invalid but leaves the challenge
    // number readable, as in "CHAPTER-1_5" with -1 and 5. An unknown edge word gives NONE without
    // making the name invalid.
    const Case cases[] = {
        {"CHAPTER2_5", false, 2, 5, true, Edge::NONE},
        {"CHAPTER2_5", true, -1, -1, false, Edge::NONE},  // a race challenge needs three parts
        {"CHAPTER2_5_Trickster", true, 2, 5, true, Edge::TRICKSTER},
        {"CHAPTER03_07_TopSpeed", true, 3, 7, true, Edge::TOP_SPEED},
        {"CHAPTER2_5_Unknown", true, 2, 5, true, Edge::NONE},
        {"CHAPTER2_5_Trickster", false, -1, -1, false, Edge::NONE},
        {"CHAPTERX_5", false, 0, 5, true, Edge::NONE},  // text that is no number reads as 0
        {"CHAPTER-1_5", false, -1, 5, false, Edge::NONE},
        {"CHAPTER1__", false, -1, -1, false, Edge::NONE},
        {"CHAPTER1_", false, 1, 0, true, Edge::NONE},
        {"5b2f6c1e-8d3a", false, -1, -1, false, Edge::NONE},
    };
    for (const auto& c : cases) {
        if (c.race) {
            RaceChallengeFileData data(c.name);
            EXPECT_EQ(data.EdgeType, c.edge) << c.name;
            EXPECT_EQ(data.ChapterNumber, c.chapter) << c.name;
            EXPECT_EQ(data.ChallengeNumber, c.challenge) << c.name;
            EXPECT_EQ(data.IsValidData(), c.valid) << c.name;
        } else {
            PuzzleFileData data(c.name);
            EXPECT_EQ(data.ChapterNumber, c.chapter) << c.name;
            EXPECT_EQ(data.ChallengeNumber, c.challenge) << c.name;
            EXPECT_EQ(data.IsValidData(), c.valid) << c.name;
        }
    }
    // The chapter name keeps the text before the underscore, while the chapter number is only its
    // 2.
    EXPECT_EQ(PuzzleFileData("CHAPTER2_5").ChapterName, "CHAPTER2");
    EXPECT_EQ(BaseChallengeFileData::ParseNamePart("99999999999"), 0);  // out of range
}

TEST_F(ChallengeMapCatalogTest, LookupsFollowTheListAndTheLaterDataOfTheSameNumbersWins) {
    PuzzleChallengeMapCollectionData catalog;
    EXPECT_EQ(catalog.GetChallengeFileData(""), nullptr);
    EXPECT_EQ(catalog.GetChallengeFileData(1, 1), nullptr);
    EXPECT_TRUE(catalog.FileDatasMap().empty());

    // The names land at indices 0 to 4. "CHAPTER1_2" and "CHAPTER01_02" differ as text but share
    // the numbers (1, 2), and "CHAPTER-1_3" is accepted although its name is invalid: it counts as
    // wrongly formatted and stays out of the chapter map.
    for (const char* name : {"CHAPTER1_2", "CHAPTER1_1", "CHAPTER01_02", "CHAPTER-1_3", "CHAPTER2_1"})
        EXPECT_TRUE(catalog.AddFile(name));
    EXPECT_FALSE(catalog.AddFile("CHAPTER1_1"));  // no name twice
    EXPECT_EQ(catalog.FileNames().size(), 5u);
    EXPECT_EQ(catalog.GetFilesInWrongNamingFormat(), 1);

    // Both datas with numbers (1, 2) are in the name lookup; the chapter map keeps the later.
    EXPECT_EQ(catalog.GetChallengeFileData("CHAPTER1_2")->FullName, "CHAPTER1_2");
    EXPECT_EQ(catalog.GetChallengeFileData(1, 2)->FullName, "CHAPTER01_02");
    EXPECT_EQ(catalog.GetChallengeFileData("CHAPTER-1_3")->FullName, "CHAPTER-1_3");  // invalid, still named
    EXPECT_EQ(catalog.FileDatasMap().count(-1), 0u);
    // A chapter keeps the order in which the catalog added its challenges.
    const auto& chapter = catalog.FileDatasMap().at(1);
    // Five names leave two entries in chapter 1: "CHAPTER01_02" replaces the data of challenge 2
    // in place, so 2 stays ahead of 1 and no third entry appears.
    ASSERT_EQ(chapter.size(), 2u);
    EXPECT_EQ(chapter[0].first, 2);
    EXPECT_EQ(chapter[1].first, 1);
    EXPECT_EQ(catalog.PuzzleDatasDictionary().size(), 5u);

    // A copy has lookups of its own.
    ChallengeMapCollection<PuzzleFileData> copy = catalog;
    // "CHAPTER2_1" was added fifth, hence index 4. Comparing addresses shows that the copied
    // lookup points into the copy's own list and not into that of the source.
    EXPECT_EQ(copy.GetChallengeFileData(2, 1), &copy.FileDatas()[4]);
}

TEST(RaceChallengeDataTest, RecordReadsIntegersOnly) {
    const auto read = RaceChallengeData::FromJson(R"({"LapCount":3,"InitialBestTime":43})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->LapCount, 3);
    EXPECT_TRUE(read->IsValid());
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((RaceChallengeData{2, 40}.ToJson()), R"({"LapCount":2,"InitialBestTime":40})");
    // One fractional number rejects the whole record, and so does a document that is not an
    // object. A misspelt key, as in the last line, still parses but leaves a record that is not
    // valid.
    EXPECT_FALSE(RaceChallengeData::FromJson(R"({"LapCount":3,"InitialBestTime":42.5})"));
    EXPECT_FALSE(RaceChallengeData::FromJson("[]"));
    EXPECT_FALSE(RaceChallengeData::FromJson(R"({"LapsCount":3})")->IsValid());
}

TEST_F(ChallengeMapCatalogTest, EveryShippedMapIsCataloguedAndLoads) {
    for (const char* path : {PuzzleChallengeMapCollectionData::RESOURCE_PATH.data(),
                             RaceChallengeMapCollectionData::RESOURCE_PATH.data()}) {
        auto report = Engine::ContentCheck::CheckDocument(path);
        EXPECT_TRUE(report.ok()) << path << ": " << report.ToString();
    }
    auto puzzles =
        Engine::Content::LoadAsset<PuzzleChallengeMapCollectionData>(PuzzleChallengeMapCollectionData::RESOURCE_PATH);
    auto races =
        Engine::Content::LoadAsset<RaceChallengeMapCollectionData>(RaceChallengeMapCollectionData::RESOURCE_PATH);
    ASSERT_TRUE(puzzles && races);

    // The stored catalogs are what a refresh of the map folders gives.
    PuzzleChallengeMapCollectionData freshPuzzles;
    // A map added to or removed from the folders without refreshing the stored catalog shows up
    // here as a difference in names.
    freshPuzzles.Refresh();
    EXPECT_EQ(freshPuzzles.FileNames(), puzzles->FileNames());
    RaceChallengeMapCollectionData freshRaces;
    freshRaces.Refresh();
    EXPECT_EQ(freshRaces.FileNames(), races->FileNames());

    // The file name and the GridID inside the map must agree. An ASSERT in this lambda leaves only
    // the lambda, so the other catalog is still checked; it also requires the lambda to return
    // void.
    auto check = [](const IChallengeMapCollectionData& catalog, std::string_view folder, bool race) {
        for (const auto* data : catalog.ChallengeFileDatas()) {
            EXPECT_TRUE(data->IsValidData()) << data->FullName;
            const auto map = Engine::Resources::LoadJson(std::string(folder).append("/").append(data->FullName));
            ASSERT_TRUE(map && map->is_object()) << folder << "/" << data->FullName;
            EXPECT_EQ(map->value("GridID", ""), data->FullName);
            if (!race) continue;
            // The race record is kept as JSON text inside the map's JSON, so it is parsed a second
            // time; a missing key gives an empty string, which fails the check below.
            const auto record = RaceChallengeData::FromJson(map->value(RaceChallengeData::KEY.data(), ""));
            EXPECT_TRUE(record && record->IsValid()) << data->FullName;
            // The interface hands out base datas, and the edge exists only on the race type.
            const auto* raceData = dynamic_cast<const RaceChallengeFileData*>(data);
            ASSERT_NE(raceData, nullptr);
            EXPECT_NE(raceData->EdgeType, Edge::NONE) << data->FullName;
        }
    };
    check(*puzzles, Utilities::FileSaveLoadHandler::InternalPuzzleSaveFilePathForLoading, false);
    check(*races, Utilities::FileSaveLoadHandler::InternalRaceChallengeSaveFilePathForLoading, true);
    // The first race chapter asks for every edge once.
    ASSERT_EQ(races->FileDatasMap().count(1), 1u);
    // A set drops repeats, so a size of 6 means six different edges; a NONE among them would
    // already have failed the check above.
    std::set<Edge> edges;
    for (const auto& [number, data] : races->FileDatasMap().at(1))
        edges.insert(static_cast<const RaceChallengeFileData*>(data)->EdgeType);
    EXPECT_EQ(edges.size(), 6u);
}

TEST_F(ChallengeMapCatalogTest, RefreshWritesTheSameAssetsAsShipped) {
    const auto folder = std::filesystem::temp_directory_path() / "rallux-catalog-refresh";
    // The folder name is fixed and a failed ASSERT skips the removal at the end, so leftovers of
    // an earlier run are cleared first.
    std::filesystem::remove_all(folder);
    // Creates both levels, since the four refreshed files go into DataAssets and its Progression
    // subfolder.
    std::filesystem::create_directories(folder / "DataAssets" / "Progression");
    std::ostringstream out;
    ASSERT_TRUE(ChallengeCatalogRefresher::Run(out, folder)) << out.str();
    for (const char* path :
         {"DataAssets/PuzzleChallengeMapCollectionData", "DataAssets/RaceChallengeMapCollectionData",
          "DataAssets/Progression/PuzzleProgressionData", "DataAssets/Progression/RaceChallengeProgressionData"}) {
        std::ifstream written(folder / (std::string(path) + ".json"));
        std::ifstream shipped(Engine::Resources::Root() / (std::string(path) + ".json"));
        const std::string a((std::istreambuf_iterator<char>(written)), {});
        const std::string b((std::istreambuf_iterator<char>(shipped)), {});
        // A file that cannot be opened reads as empty. Without this check, two missing files would
        // compare as equal and pass.
        EXPECT_FALSE(a.empty()) << path;
        EXPECT_EQ(a, b) << path << ": run rallux --refresh-challenge-catalogs";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
