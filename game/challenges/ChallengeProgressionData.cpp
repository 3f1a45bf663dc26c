/*
 * Turns a chapter and entry number into the entry to play and steps forward or back through these
 * positions. GetProgressionChapter is the centre: it tries the onboarding, fixed and generated
 * groups in that order and folds numbers past the end back into the generated range. Entry lookup
 * and the position steps go through it, while the count-based GetNextChallengeInfo computes its
 * result by division. BuildFromCatalog fills the groups and then calls OnAfterDeserialize, which
 * sets the m_Usable flag that the queries depend on.
 */
#include "game/challenges/ChallengeProgressionData.h"

#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/challenges/ChallengeMapCollectionData.h"

namespace Tamsel::Racing::Progression {

namespace {

constexpr std::string_view kProgressionDataLogTag = "Progression";
constexpr ProgressionInfo kNoInfo{-1, -1};

}  // namespace

void ChallengeProgressionData::OnAfterDeserialize() {
    // The queries rely on both conditions without testing them again: a last fixed chapter must
    // exist to fall back on, and the minimum entry count is a divisor.
    m_Usable = !FixedGroup.ProgressionChapters.empty() && FixedGroup.MinimumEntriesPerChapter >= 1;
    if (!m_Usable)
        Debugging::Detamsel::LogErrorFormat(
            kProgressionDataLogTag, this,
            "[Challenge Progression data] Data {0} has no fixed chapter or no minimum entry count; it is refused.",
            name());
}

const ProgressionChapter* ChallengeProgressionData::GetChapterFromGeneratedGroup(int chapterNumber) const {
    // The groups must be in rising chapter order. The first one whose maximum reaches the number
    // decides the result, even when it returns null.
    for (const auto& group : GeneratedGroups)
        if (group.MaxChapterNumber() >= chapterNumber) return group.GetChapter(chapterNumber);
    return nullptr;
}

const ProgressionChapter* ChallengeProgressionData::GetProgressionChapter(int chapterNumber) const {
    if (!m_Usable) return nullptr;
    if (chapterNumber <= FtuxGroup.MaxChapterNumber()) return FtuxGroup.GetChapter(chapterNumber);
    if (chapterNumber <= FixedGroup.MaxChapterNumber()) return FixedGroup.GetChapter(chapterNumber);
    if (!GeneratedGroups.empty()) {
        if (const auto* chapter = GetChapterFromGeneratedGroup(chapterNumber)) return chapter;
        const int min = GeneratedGroups.front().MinChapterNumber();
        const int max = GeneratedGroups.back().MaxChapterNumber();
        // An empty or unset range would make the divisor below meaningless, so it falls through to
        // the error.
        if (min >= 0 && max >= min) {
            // With generated chapters 11 to 60, the range is 50 long. Chapter 61 gives remainder 1
            // and maps to 11, chapter 110 gives remainder 0 and maps to 60, and chapter 111 starts
            // again at 11.
            const int remainder = (chapterNumber - max) % (max - min + 1);
            return GetChapterFromGeneratedGroup(remainder == 0 ? max : min + remainder - 1);
        }
    }
    Debugging::Detamsel::LogErrorFormat(kProgressionDataLogTag, this,
                                        "[Challenge Progression data] Data {0} needs to regenerate its random groups!",
                                        name());
    // The last fixed chapter keeps challenges available when no generated range can be used.
    // back() is valid because m_Usable implies a fixed chapter.
    return &FixedGroup.ProgressionChapters.back();
}

const ProgressionEntry* ChallengeProgressionData::GetChallengefileEntry(int chapterNumber, int entryNumber) const {
    const auto* chapter = GetProgressionChapter(chapterNumber);
    return chapter ? chapter->GetEntry(entryNumber) : nullptr;
}

ProgressionInfo ChallengeProgressionData::GetNextChallengeInfo(ProgressionInfo previous) const {
    const auto* chapter = GetProgressionChapter(previous.x);
    if (chapter == nullptr) return kNoInfo;
    // Entries count from 1 within a chapter. In a chapter of 18 entries, (3, 17) leads to (3, 18),
    // and (3, 18) leads to (4, 1) because entry 19 is null.
    if (chapter->GetEntry(previous.y + 1) != nullptr) return {previous.x, previous.y + 1};
    return {previous.x + 1, 1};
}

ProgressionInfo ChallengeProgressionData::GetNextChallengeInfo(int challengesCompleted) const {
    if (!m_Usable) return kNoInfo;
    if (challengesCompleted < FtuxGroup.EntriesCount()) {
        // After n onboarding challenges the player is at entry n + 1, and the position is read
        // from that entry itself.
        if (const auto* chapter = FtuxGroup.GetChapter(0))
            if (const auto* entry = chapter->GetEntry(challengesCompleted + 1))
                return {entry->ChapterNumber, entry->EntryNumber};
        return kNoInfo;
    }
    // The division agrees with stepping entry by entry only while the chapters after onboarding
    // hold exactly m entries, which is why they are trimmed. With 2 onboarding entries and m = 18,
    // 2 completed gives (1, 1), 19 gives (1, 18) and 20 gives (2, 1).
    const int k = challengesCompleted - FtuxGroup.EntriesCount();
    const int m = FixedGroup.MinimumEntriesPerChapter;
    return {k / m + 1, k % m + 1};
}

ProgressionInfo ChallengeProgressionData::GetPreviousChallengeInfo(ProgressionInfo current) const {
    // The step back passes through entry 0: (4, 1) gives (4, 0), and only (4, 0) moves to the last
    // entry of chapter 3.
    if (current.y >= 1) return {current.x, current.y - 1};
    if (current.x >= 1) {
        const auto* chapter = GetProgressionChapter(current.x - 1);
        return {current.x - 1, chapter ? chapter->LastEntryNumber() : 0};
    }
    return kNoInfo;
}

void ChallengeProgressionData::BuildFromCatalog(const IChallengeMapCollectionData& catalog) {
    FtuxGroup.ResetValues();
    FtuxGroup.GroupType = ProgressionGroup::eGroupType::FTUX;
    FtuxGroup.GroupName = "FTUX Group";
    FixedGroup.ResetValues();
    FixedGroup.GroupType = ProgressionGroup::eGroupType::FIXED;
    FixedGroup.GroupName = "Fixed Group";
    GeneratedGroups.clear();
    // The map yields chapters in rising order, so the fixed group can insist on consecutive
    // numbers. With catalog chapters 0, 1, 2, 4 and 5, both 4 and 5 are left out, because the
    // group still expects 3.
    for (const auto& [number, chapter] : catalog.FileDatasMap()) {
        if (number == 0)
            FtuxGroup.AddNewChapter(0, chapter);
        else if (number == FixedGroup.ChapterCount() + 1)
            FixedGroup.AddNewChapter(number, chapter);
        else
            Debugging::Detamsel::LogWarningFormat(
                kProgressionDataLogTag, "Catalog chapter {0} does not follow the fixed chapters; it is left out.",
                number);
    }
    FtuxGroup.TryTrimChaptersToMinimumEntries();
    FixedGroup.TryTrimChaptersToMinimumEntries();
    // Judges the groups just built by the same rule as a loaded asset. If they are refused, no
    // generated groups are made.
    OnAfterDeserialize();
    if (!m_Usable) return;
    const ProgressionGroup* reference = &FixedGroup;
    // Each new group is built before emplace_back can move the vector's elements, and reference is
    // then set to the stored group, so a stale pointer is never read.
    for (int i = 0; i < GENERATED_GROUPS_COUNT; ++i)
        reference = &GeneratedGroups.emplace_back(ProgressionGroup::Generated(*reference));
}

std::shared_ptr<IChallengeMapCollectionData> PuzzleProgressionData::LoadChallengeMapCollectionData() const {
    return Engine::Content::LoadAsset<PuzzleChallengeMapCollectionData>(
        PuzzleChallengeMapCollectionData::RESOURCE_PATH);
}

std::shared_ptr<IChallengeMapCollectionData> RaceChallengeProgressionData::LoadChallengeMapCollectionData() const {
    return Engine::Content::LoadAsset<RaceChallengeMapCollectionData>(RaceChallengeMapCollectionData::RESOURCE_PATH);
}

void ChallengeProgressionData::DescribeFields(Engine::FieldTable<ChallengeProgressionData>& f) {
    // m_Usable is not listed as a field, because OnAfterDeserialize works it out from the groups.
    f.Field("FtuxGroup", &ChallengeProgressionData::FtuxGroup);
    f.Field("FixedGroup", &ChallengeProgressionData::FixedGroup);
    f.Field("GeneratedGroups", &ChallengeProgressionData::GeneratedGroups);
}

void PuzzleProgressionData::DescribeFields(Engine::FieldTable<PuzzleProgressionData>& f) {
    f.Inherit<ChallengeProgressionData>();
}

void RaceChallengeProgressionData::DescribeFields(Engine::FieldTable<RaceChallengeProgressionData>& f) {
    f.Inherit<ChallengeProgressionData>();
}

}  // namespace Tamsel::Racing::Progression
