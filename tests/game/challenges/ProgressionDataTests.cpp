// The progression of one challenge type: chapters, groups, the positions
// that follow and precede one another, chapter cycling over the generated
// groups, the refusal of an asset without fixed chapters, and the rank
// configuration.

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "framework/core/json/JsonFile.h"
#include "game/challenges/ChallengeProgressionData.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/PlayerRankConfiguration.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using namespace Tamsel::Racing::Progression;

/// A chapter of `count` entries whose maps are named after their place.
ProgressionChapter MakeChapter(int number, int count) {
    ProgressionChapter chapter;
    chapter.ChapterNumber = number;
    chapter.ChapterName = std::string("Chapter_").append(std::to_string(number));
    // Entries count from 1, so a chapter of 4 holds 1 to 4, and chapter 2's last map is named
    // CHAPTER2_4.
    for (int entry = 1; entry <= count; ++entry)
        chapter.Entries.emplace_back(
            number, entry,
            std::string("CHAPTER").append(std::to_string(number)).append("_").append(std::to_string(entry)), number,
            entry);
    return chapter;
}

class ProgressionDataTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeTypes();
        // A fixed seed makes the shuffled groups come out the same on each run, so a failure can
        // be repeated.
        Engine::Random::InitState(7);
    }

    /// FTUX chapter 0 of `ftuxEntries`, fixed chapters 1..5 of 4 entries, and
    /// `generatedGroups` generated groups of 5 chapters each.
    std::shared_ptr<PuzzleProgressionData> MakeData(int ftuxEntries = 2, int generatedGroups = 1) {
        auto data = Engine::DataAsset::CreateInstance<PuzzleProgressionData>();
        data->FtuxGroup.AddNewChapter(MakeChapter(0, ftuxEntries));
        for (int chapter = 1; chapter <= 5; ++chapter) data->FixedGroup.AddNewChapter(MakeChapter(chapter, 4));
        // Each generated group is built from the one before it and continues its numbering: the
        // fixed chapters 1 to 5 lead to 6 to 10, then 11 to 15. The pointer is renewed after every
        // emplace_back, because the vector may move its elements as it grows.
        const ProgressionGroup* reference = &data->FixedGroup;
        for (int i = 0; i < generatedGroups; ++i)
            reference = &data->GeneratedGroups.emplace_back(ProgressionGroup::Generated(*reference));
        // The asset is built in code and not loaded, so the step that follows loading is called by
        // hand once the groups are in place.
        data->OnAfterDeserialize();
        return data;
    }
};

TEST_F(ProgressionDataTest, PositionsFollowAndPrecedeEachOther) {
    const auto data = MakeData();
    struct Case {
        const char* what;
        ProgressionInfo got;
        ProgressionInfo expected;
    };
    // A count is turned into a position by taking off the 2 onboarding entries and dividing by 4
    // per chapter: 9 leaves 7, which is one full chapter and 3 entries, so {2, 4}; 10 leaves 8, so
    // {3, 1}. Going back, entry 0 is a stop of its own between chapters: {3, 1} leads to {3, 0},
    // and only then to {2, 4}.
    const Case cases[] = {
        {"next in a chapter", data->GetNextChallengeInfo(ProgressionInfo{2, 3}), {2, 4}},
        {"next after a fixed chapter", data->GetNextChallengeInfo(ProgressionInfo{5, 4}), {6, 1}},
        {"next after the onboarding", data->GetNextChallengeInfo(ProgressionInfo{0, 2}), {1, 1}},
        {"next beyond the generated chapters", data->GetNextChallengeInfo(ProgressionInfo{10, 4}), {11, 1}},
        {"count 0", data->GetNextChallengeInfo(0), {0, 1}},
        {"count 1", data->GetNextChallengeInfo(1), {0, 2}},
        {"count 2", data->GetNextChallengeInfo(2), {1, 1}},
        {"count 9", data->GetNextChallengeInfo(9), {2, 4}},
        {"count 10", data->GetNextChallengeInfo(10), {3, 1}},
        {"before (3, 1)", data->GetPreviousChallengeInfo({3, 1}), {3, 0}},
        {"before (3, 0)", data->GetPreviousChallengeInfo({3, 0}), {2, 4}},
        {"before (0, 0)", data->GetPreviousChallengeInfo({0, 0}), {-1, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(ProgressionDataTest, ChaptersBeyondTheGeneratedOnesCycle) {
    const auto data = MakeData();
    // Beyond chapter 10 the five generated chapters repeat, so the chapter is 6 + (number - 6) %
    // 5: 16 gives 6 + 0 = 6, and 27 gives 6 + 21 % 5 = 7. The fixed chapters are not part of the
    // cycle.
    const std::map<int, int> expected = {{0, 0},  {3, 3},  {6, 6},   {10, 10}, {11, 6}, {12, 7},
                                         {13, 8}, {14, 9}, {15, 10}, {16, 6},  {27, 7}};
    for (const auto& [number, chapter] : expected) {
        const auto* found = data->GetProgressionChapter(number);
        ASSERT_NE(found, nullptr) << number;
        EXPECT_EQ(found->ChapterNumber, chapter) << number;
    }
    // The onboarding chapter has 2 entries here, so entry 3 gives null and does not run on into
    // chapter 1.
    EXPECT_EQ(data->GetChallengefileEntry({0, 3}), nullptr);  // outside the onboarding chapter
    EXPECT_EQ(data->GetChallengefileEntry({2, 4})->FileName, "CHAPTER2_4");

    // A single generated chapter answers every number beyond it.
    auto single = MakeData();
    // The groups are replaced after OnAfterDeserialize and it is not run again, so the lookup has
    // to work from the groups as they are now.
    single->GeneratedGroups.clear();
    ProgressionGroup one;
    one.AddNewChapter(MakeChapter(6, 4));
    single->GeneratedGroups.push_back(one);
    for (int number : {6, 7, 8, 100}) EXPECT_EQ(single->GetProgressionChapter(number)->ChapterNumber, 6) << number;

    // Without generated groups the last fixed chapter is replayed.
    auto none = MakeData(2, 0);
    // Chapter 9 falls back to chapter 5 itself; the fixed chapters are not cycled through.
    EXPECT_EQ(none->GetProgressionChapter(9)->ChapterNumber, 5);
}

TEST_F(ProgressionDataTest, GeneratedGroupsShuffleEveryReferenceEntryOnceInItsPlace) {
    // Two groups are made so that the second name shows the numbering going on from the first
    // group, 11 to 15, and not from the fixed one.
    const auto data = MakeData(2, 2);
    const ProgressionGroup& generated = data->GeneratedGroups[0];
    EXPECT_EQ(generated.GroupType, ProgressionGroup::eGroupType::GENERATED);
    EXPECT_EQ(generated.GroupName, "Generated Group (6 ~ 10)");
    EXPECT_EQ(data->GeneratedGroups[1].GroupName, "Generated Group (11 ~ 15)");
    ASSERT_EQ(generated.ChapterCount(), 5);
    // A multiset keeps repeated names. Its size of 20 shows that 5 chapters of 4 entries were
    // filled, and the same size as a plain set shows that no map was used twice.
    std::multiset<std::string> used;
    for (const auto& chapter : generated.ProgressionChapters) {
        ASSERT_EQ(chapter.EntriesCount(), 4);
        for (const auto& entry : chapter.Entries) {
            used.insert(entry.FileName);
            EXPECT_EQ(entry.DataChallengeNumber, entry.EntryNumber);  // a map keeps its place in its chapter
            EXPECT_EQ(entry.ChapterNumber, chapter.ChapterNumber);
            EXPECT_EQ(entry.EntryName, std::string("Entry_")
                                           .append(std::to_string(entry.EntryNumber))
                                           .append(" -> File: ")
                                           .append(entry.FileName));
        }
    }
    EXPECT_EQ(used.size(), 20u);
    EXPECT_EQ(std::set<std::string>(used.begin(), used.end()).size(), 20u);
}

TEST_F(ProgressionDataTest, GroupCountsUseTheSmallestChapter) {
    ProgressionGroup group;
    // An empty group has no lowest chapter and answers -1, which callers must not take for a
    // chapter number.
    EXPECT_EQ(group.MinChapterNumber(), -1);
    group.AddNewChapter(MakeChapter(1, 5));
    group.AddNewChapter(MakeChapter(2, 3));
    group.AddNewChapter(MakeChapter(3, 4));
    // The smallest of 5, 3 and 4 entries sets the measure, so the group counts 3 chapters times 3
    // entries, 9, and not the 12 it holds.
    EXPECT_EQ(group.MinimumEntriesPerChapter, 3);
    EXPECT_EQ(group.EntriesCount(), 9);
    // Trimming returns true only when it cut something. Chapter 1 goes from 5 entries to 3, and
    // the second call finds nothing left to cut.
    EXPECT_TRUE(group.TryTrimChaptersToMinimumEntries());
    EXPECT_EQ(group.GetChapter(1)->EntriesCount(), 3);
    EXPECT_FALSE(group.TryTrimChaptersToMinimumEntries());
}

TEST_F(ProgressionDataTest, AssetWithoutFixedChaptersIsRefused) {
    auto data = Engine::DataAsset::CreateInstance<RaceChallengeProgressionData>();
    // The onboarding chapter does hold entry {0, 1}, yet the lookup below gives null: an asset
    // without fixed chapters is refused as a whole, not just for the part it lacks.
    data->FtuxGroup.AddNewChapter(MakeChapter(0, 1));
    data->OnAfterDeserialize();
    EXPECT_FALSE(data->IsUsable());
    EXPECT_EQ(data->GetNextChallengeInfo(5), (ProgressionInfo{-1, -1}));  // no division by a zero minimum
    EXPECT_EQ(data->GetProgressionChapter(3), nullptr);
    EXPECT_EQ(data->GetChallengefileEntry({0, 1}), nullptr);
}

TEST_F(ProgressionDataTest, ShippedProgressionsLoadAndStartWithTheOnboarding) {
    for (const char* path :
         {PuzzleProgressionData::RESOURCE_PATH.data(), RaceChallengeProgressionData::RESOURCE_PATH.data()}) {
        // The content check runs before the load so that a broken asset is reported with its
        // reasons, and not just as a null pointer.
        auto report = Engine::ContentCheck::CheckDocument(path);
        EXPECT_TRUE(report.ok()) << path << ": " << report.ToString();
        auto data = std::dynamic_pointer_cast<ChallengeProgressionData>(Engine::Content::LoadAsset(path, nullptr));
        ASSERT_NE(data, nullptr) << path;
        EXPECT_TRUE(data->IsUsable());
        EXPECT_EQ(data->GeneratedGroups.size(),
                  static_cast<std::size_t>(ChallengeProgressionData::GENERATED_GROUPS_COUNT));
        ASSERT_NE(data->GetChallengefileEntry({0, 1}), nullptr);
        // Only the start of the name is compared, because the race challenge files carry a suffix
        // after the chapter and entry.
        EXPECT_EQ(data->GetChallengefileEntry({0, 1})->FileName.rfind("CHAPTER00_01", 0), 0u) << path;
        EXPECT_NE(data->GetChallengefileEntry({40, 1}), nullptr);  // the sequence never runs out
    }
}

TEST_F(ProgressionDataTest, RankConfigurationKeepsItsValuesForWhatItCannotRead) {
    PlayerRankConfiguration rank;
    auto reader = Engine::DataAsset::CreateInstance<PlayerRankDynamicConfiguration>();
    // The reader writes its values into `rank` through this pointer, so `rank` has to stay alive
    // for as long as the reader is used.
    reader->Target = &rank;
    // Each call parses into a new file but fills the same `rank`, so the second read works on what
    // the first one left.
    auto read = [&](const char* text) {
        Tamsel::Json::JsonFile file;
        file.ParseFromString(text);
        reader->LoadFromJsonFile(file);
    };
    // A list where an object is expected is passed over, and the built-in values 3 and 30 remain.
    read(R"({"PlayerRankConfiguration": [1, 2]})");
    EXPECT_EQ(rank.PREVIOUS_MAP_CHECK_COUNT, 3);
    EXPECT_FLOAT_EQ(rank.PuzzleRankConfiguration.FALLBACK_THRESHOLD, 30.0f);
    // Each value is taken or refused by itself: 5 and 12.5 are read, while the text "fast" leaves
    // the threshold at 3. A key that is absent, as for the race challenge's regular climb, also
    // keeps its value, 10.
    read(R"({"PlayerRankConfiguration": {"RANK_PREVIOUS_MAPS_CHECK": 5, "PUZZLERANK_FAST_CLIMB": "fast",
             "RACE_CHALLENGE_RANK_FALLBACK": 12.5}})");
    EXPECT_EQ(rank.PREVIOUS_MAP_CHECK_COUNT, 5);
    EXPECT_FLOAT_EQ(rank.PuzzleRankConfiguration.FAST_CLIMB_THRESHOLD, 3.0f);
    EXPECT_FLOAT_EQ(rank.RaceChallengeRankConfiguration.FALLBACK_THRESHOLD, 12.5f);
    EXPECT_FLOAT_EQ(rank.RaceChallengeRankConfiguration.REGULAR_CLIMB_THRESHOLD, 10.0f);
}

}  // namespace
