// A group of progression chapters of one kind, with ascending chapter
// numbers. Its entry count is the chapter count times the smallest chapter's
// entry count, not the sum of the entries.
#pragma once

#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "game/challenges/ProgressionChapter.h"

#define RACING_PROGRESSION_EGROUPTYPE_LIST(X) \
    X(NONE, 0)                                \
    X(FTUX, 1)                                \
    X(FIXED, 2)                               \
    X(GENERATED, 3)

namespace Tamsel::Racing::Progression {

class ProgressionGroup {
public:
    ENGINE_NESTED_ENUM(eGroupType, int, RACING_PROGRESSION_EGROUPTYPE_LIST)

    /// An empty group named "Progression Group".
    ProgressionGroup() = default;
    /// A generated group: as many chapters as the reference has, numbered on
    /// from its last, entry k of each drawn from the entries k of the
    /// reference's chapters, so every reference entry is used once.
    static ProgressionGroup Generated(const ProgressionGroup& referenceGroup);

    std::string GroupName = "Progression Group";
    eGroupType GroupType = eGroupType::NONE;
    std::vector<ProgressionChapter> ProgressionChapters;
    int MinimumEntriesPerChapter = 0;  // the smallest chapter's entry count; 0 while unset

    int ChapterCount() const { return static_cast<int>(ProgressionChapters.size()); }
    int EntriesCount() const { return ChapterCount() * MinimumEntriesPerChapter; }
    /// The first and the last chapter's numbers; -1 for an empty group.
    int MinChapterNumber() const;
    int MaxChapterNumber() const;

    /// The first chapter with that number, or null.
    const ProgressionChapter* GetChapter(int chapterNumber) const;
    void AddNewChapter(ProgressionChapter newChapter);
    void AddNewChapter(int chapterNumber, const ChallengeChapterMap& chapterData);
    void ResetValues();
    /// Trims every chapter to the minimum; true when any was trimmed.
    bool TryTrimChaptersToMinimumEntries();
    /// One list per chapter of its entries' texts.
    std::string GetJsonString() const;

    static void DescribeFields(Engine::FieldTable<ProgressionGroup>& f);
};

}  // namespace Tamsel::Racing::Progression
