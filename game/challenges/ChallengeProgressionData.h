// The progression data of one challenge type: the endless, ordered sequence
// of its challenges, cut into chapters held in three kinds of groups. The
// onboarding group holds chapter 0; the fixed group's chapters follow from
// 1; the generated groups continue the numbers, and beyond the last
// generated chapter the generated chapters repeat in turn, so the sequence
// never runs out. The asset is authored once (by the catalog command) and
// only read at run time. An asset whose fixed group is empty or has no
// minimum entry count is refused when it loads: IsUsable is false, and the
// positions it gives are (-1, -1) and its entries null.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "game/challenges/ProgressionGroup.h"

namespace Tamsel::Racing {
class IChallengeMapCollectionData;
}

namespace Tamsel::Racing::Progression {

class ChallengeProgressionData : public Engine::DataAsset {
public:
    static constexpr int TARGET_ENTRIES_NUMBER_PER_CHAPTER = 18;
    static constexpr int GENERATED_GROUPS_COUNT = 5;

    ProgressionGroup FtuxGroup;
    ProgressionGroup FixedGroup;
    std::vector<ProgressionGroup> GeneratedGroups;

    /// The catalog the authoring reads.
    virtual std::shared_ptr<IChallengeMapCollectionData> LoadChallengeMapCollectionData() const = 0;

    /// The chapter of any number from 0 (null only for a refused asset).
    const ProgressionChapter* GetProgressionChapter(int chapterNumber) const;
    const ProgressionEntry* GetChallengefileEntry(ProgressionInfo progressionInfo) const {
        return GetChallengefileEntry(progressionInfo.x, progressionInfo.y);
    }
    const ProgressionEntry* GetChallengefileEntry(int chapterNumber, int entryNumber) const;
    /// The position after a position.
    ProgressionInfo GetNextChallengeInfo(ProgressionInfo previousInfo) const;
    /// The position reached after a number of completed challenges.
    ProgressionInfo GetNextChallengeInfo(int challengesCompleted) const;
    /// The position before a position; (-1, -1) before chapter 0's entry 0.
    ProgressionInfo GetPreviousChallengeInfo(ProgressionInfo currentInfo) const;
    /// The chapter of the first generated group that reaches the number.
    const ProgressionChapter* GetChapterFromGeneratedGroup(int chapterNumber) const;

    /// Authoring: the onboarding group from the catalog's chapter 0, the
    /// fixed group from its chapters 1 on (every chapter trimmed to the
    /// smallest), and GENERATED_GROUPS_COUNT generated groups, each from the
    /// one before (the first from the fixed group).
    void BuildFromCatalog(const IChallengeMapCollectionData& catalog);

    /// False when the asset was refused at load.
    bool IsUsable() const { return m_Usable; }
    void OnAfterDeserialize() override;

    static void DescribeFields(Engine::FieldTable<ChallengeProgressionData>& f);

private:
    bool m_Usable = true;
};

class PuzzleProgressionData : public ChallengeProgressionData {
public:
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/Progression/PuzzleProgressionData";

    std::shared_ptr<IChallengeMapCollectionData> LoadChallengeMapCollectionData() const override;
    static void DescribeFields(Engine::FieldTable<PuzzleProgressionData>& f);
};

class RaceChallengeProgressionData : public ChallengeProgressionData {
public:
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/Progression/RaceChallengeProgressionData";
    /// The car speed multiplier that race set-up applies.
    static constexpr float DEFAULT_CAR_SPEED_MULTIPLIER = 1.0f;
    /// The range of each computer car's launch ratio at the countdown.
    static inline const Engine::Vector2 DEFAULT_AI_INITIAL_BOOST_RANGE{0.5f, 0.9f};

    std::shared_ptr<IChallengeMapCollectionData> LoadChallengeMapCollectionData() const override;
    static void DescribeFields(Engine::FieldTable<RaceChallengeProgressionData>& f);
};

}  // namespace Tamsel::Racing::Progression
