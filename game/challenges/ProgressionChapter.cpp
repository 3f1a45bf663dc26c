/*
 * Builds chapters and their entries, either straight from catalog data or by drawing from pools of
 * existing entries. Both constructors number the entries from 1 without gaps, and GetEntry relies
 * on that to turn an entry number into a vector index. Each entry also keeps the numbers from the
 * map's own name, so a map that has been moved to another place can still be traced to its source.
 */
#include "game/challenges/ProgressionChapter.h"

#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing::Progression {

namespace {

std::string MakeEntryName(int entryNumber, std::string_view fileName) {
    return Tamsel::Format("Entry_{0} -> File: {1}", entryNumber, fileName);
}

}  // namespace

// Members are initialized in the order the class declares them, and EntryName comes first there.
// It therefore reads fileName before FileName moves the string away; declaring FileName earlier
// would leave the name without its file.
ProgressionEntry::ProgressionEntry(int chapterNumber, int entryNumber, std::string fileName, int dataChapterNumber,
                                   int dataChallengeNumber)
    : EntryName(MakeEntryName(entryNumber, fileName)),
      ChapterNumber(chapterNumber),
      EntryNumber(entryNumber),
      FileName(std::move(fileName)),
      DataChapterNumber(dataChapterNumber),
      DataChallengeNumber(dataChallengeNumber) {}

std::string ProgressionEntry::PrintInfo() const {
    return Tamsel::Format("[Progression] Challenge Chapter #{0} Entry #{1} is file: {2}.", ChapterNumber, EntryNumber,
                          FileName);
}

std::string ProgressionEntry::GetJsonString() const {
    return Tamsel::Format("Chapter #{0}, Entry #{1}, File Name: {2}", ChapterNumber, EntryNumber, FileName);
}

void ProgressionChapter::SetNumber(int chapterNumber) {
    ChapterNumber = chapterNumber;
    ChapterName = std::string("Chapter_").append(std::to_string(chapterNumber));
}

ProgressionChapter::ProgressionChapter(int chapterNumber, const ChallengeChapterMap& dataMap) {
    SetNumber(chapterNumber);
    // Entry numbers count positions and ignore the map's keys: challenges 2 and 5 become entries 1
    // and 2, while their own numbers go into the data fields.
    int number = 1;
    for (const auto& [challengeNumber, data] : dataMap)
        Entries.emplace_back(chapterNumber, number++, data->FullName, data->ChapterNumber, data->ChallengeNumber);
}

ProgressionChapter::ProgressionChapter(int chapterNumber, std::vector<std::vector<ProgressionEntry>>& allEntriesPool) {
    SetNumber(chapterNumber);
    int number = 1;
    for (auto& pool : allEntriesPool) {
        // An empty pool adds no entry and does not advance the number, so the chapter ends up
        // shorter but still without a gap.
        if (pool.empty()) continue;
        const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
        // The pick is copied before the erase, which destroys or overwrites that element. The
        // pools belong to the caller and stay reduced, so the next chapter built from them cannot
        // draw the same element again.
        const ProgressionEntry picked = pool[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        Entries.emplace_back(chapterNumber, number++, picked.FileName, picked.DataChapterNumber,
                             picked.DataChallengeNumber);
    }
}

const ProgressionEntry* ProgressionChapter::GetEntry(int entryNumber) const {
    // Entry 1 is at index 0. The returned pointer leads into Entries and is invalid once the
    // vector reallocates or that entry is trimmed.
    if (entryNumber < 1 || entryNumber > EntriesCount()) return nullptr;
    return &Entries[static_cast<std::size_t>(entryNumber - 1)];
}

bool ProgressionChapter::TryTrimEntries(int newEntriesCount) {
    // Cutting 5 entries to 3 goes on; a count equal to or above the present size, or a negative
    // one, changes nothing and logs nothing.
    if (newEntriesCount < 0 || EntriesCount() <= newEntriesCount) return false;
    Entries.resize(static_cast<std::size_t>(newEntriesCount));
    Debugging::Detamsel::LogErrorFormat(
        "Progression", "[Challenge Progression Data] Chapter {0} is trimmed, something went wrong.", ChapterName);
    return true;
}

void ProgressionEntry::DescribeFields(Engine::FieldTable<ProgressionEntry>& f) {
    f.Field("EntryName", &ProgressionEntry::EntryName);
    f.Field("ChapterNumber", &ProgressionEntry::ChapterNumber);
    f.Field("EntryNumber", &ProgressionEntry::EntryNumber);
    f.Field("FileName", &ProgressionEntry::FileName);
    f.Field("DataChapterNumber", &ProgressionEntry::DataChapterNumber);
    f.Field("DataChallengeNumber", &ProgressionEntry::DataChallengeNumber);
}

void ProgressionChapter::DescribeFields(Engine::FieldTable<ProgressionChapter>& f) {
    f.Field("ChapterName", &ProgressionChapter::ChapterName);
    f.Field("ChapterNumber", &ProgressionChapter::ChapterNumber);
    f.Field("Entries", &ProgressionChapter::Entries);
}

}  // namespace Tamsel::Racing::Progression
