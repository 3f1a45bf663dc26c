/*
 * Collects chapters and tracks the entry count of the smallest one, which decides how far chapters
 * are trimmed and how many entries a generated chapter gets. AddNewChapter maintains that minimum,
 * so chapters should be added through it and not pushed into the vector directly. Generated reads
 * a finished reference group and leaves it unchanged.
 */
#include "game/challenges/ProgressionGroup.h"

#include <nlohmann/json.hpp>

#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing::Progression {

int ProgressionGroup::MinChapterNumber() const {
    // Taking the front as the minimum, and the back as the maximum below, holds only while
    // chapters are added in ascending order; AddNewChapter neither sorts nor checks.
    return ProgressionChapters.empty() ? -1 : ProgressionChapters.front().ChapterNumber;
}

int ProgressionGroup::MaxChapterNumber() const {
    return ProgressionChapters.empty() ? -1 : ProgressionChapters.back().ChapterNumber;
}

const ProgressionChapter* ProgressionGroup::GetChapter(int chapterNumber) const {
    for (const auto& chapter : ProgressionChapters)
        if (chapter.ChapterNumber == chapterNumber) return &chapter;
    return nullptr;
}

void ProgressionGroup::AddNewChapter(ProgressionChapter newChapter) {
    // Counted before the move, which takes the entries out of newChapter.
    const int count = newChapter.EntriesCount();
    ProgressionChapters.push_back(std::move(newChapter));
    // Zero stands for no minimum yet, so the first chapter sets it. Chapters of 5, 3 and 4 entries
    // give 5, 3 and 3.
    if (MinimumEntriesPerChapter == 0 || MinimumEntriesPerChapter > count) MinimumEntriesPerChapter = count;
}

void ProgressionGroup::AddNewChapter(int chapterNumber, const ChallengeChapterMap& chapterData) {
    AddNewChapter(ProgressionChapter(chapterNumber, chapterData));
}

void ProgressionGroup::ResetValues() {
    ProgressionChapters.clear();
    MinimumEntriesPerChapter = 0;
}

bool ProgressionGroup::TryTrimChaptersToMinimumEntries() {
    bool trimmed = false;
    // The call stands left of the || so that it runs for each chapter; the other way round, the
    // first trimmed chapter would stop the rest from being trimmed.
    for (auto& chapter : ProgressionChapters) trimmed = chapter.TryTrimEntries(MinimumEntriesPerChapter) || trimmed;
    return trimmed;
}

std::string ProgressionGroup::GetJsonString() const {
    nlohmann::json chapters = nlohmann::json::array();
    for (const auto& chapter : ProgressionChapters) {
        nlohmann::json entries = nlohmann::json::array();
        for (int number = chapter.FirstEntryNumber(); number <= chapter.LastEntryNumber(); ++number)
            entries.push_back(chapter.GetEntry(number)->GetJsonString());
        chapters.push_back(std::move(entries));
    }
    return chapters.dump();
}

ProgressionGroup ProgressionGroup::Generated(const ProgressionGroup& referenceGroup) {
    ProgressionGroup group;
    group.GroupType = eGroupType::GENERATED;
    std::vector<std::vector<ProgressionEntry>> pools;
    // Pool k gathers entry k of the reference chapters; entries beyond the minimum go into no
    // pool. With chapters 1 to 3 and a minimum of 4 there are four pools of three entries, and
    // chapters 4 to 6 each draw one entry from each pool, which empties them all.
    for (int k = 1; k <= referenceGroup.MinimumEntriesPerChapter; ++k) {
        auto& pool = pools.emplace_back();
        for (int number = referenceGroup.MinChapterNumber(); number <= referenceGroup.MaxChapterNumber(); ++number)
            if (const auto* chapter = referenceGroup.GetChapter(number))
                if (const auto* entry = chapter->GetEntry(k)) pool.push_back(*entry);
    }
    // An empty reference has a maximum of -1 and no chapters, so first is 0, last is -1 and the
    // loop adds nothing.
    const int first = referenceGroup.MaxChapterNumber() + 1;
    const int last = referenceGroup.MaxChapterNumber() + referenceGroup.ChapterCount();
    for (int number = first; number <= last; ++number) group.AddNewChapter(ProgressionChapter(number, pools));
    group.GroupName = Tamsel::Format("Generated Group ({0} ~ {1})", first, last);
    return group;
}

void ProgressionGroup::DescribeFields(Engine::FieldTable<ProgressionGroup>& f) {
    f.Field("GroupName", &ProgressionGroup::GroupName);
    f.Field("GroupType", &ProgressionGroup::GroupType);
    f.Field("ProgressionChapters", &ProgressionGroup::ProgressionChapters);
    f.Field("MinimumEntriesPerChapter", &ProgressionGroup::MinimumEntriesPerChapter);
}

}  // namespace Tamsel::Racing::Progression
