// The pieces of a challenge progression: an entry places one map at a
// (chapter, entry) position, a chapter is an ordered list of entries
// numbered from 1, and a group holds chapters of one kind (the onboarding
// chapter, the fixed chapters authored from the catalog, or chapters
// generated as shuffled copies of a reference group). A position is the
// progression info: x the chapter number, y the entry number.
#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2Int.h"
#include "game/challenges/ChallengeMapCollectionData.h"

namespace Tamsel::Racing::Progression {

/// (chapter number, entry number).
using ProgressionInfo = Engine::Vector2Int;

class ProgressionEntry {
public:
    ProgressionEntry() = default;
    /// An entry of a map at a place; the data numbers are those the map's name carries.
    ProgressionEntry(int chapterNumber, int entryNumber, std::string fileName, int dataChapterNumber,
                     int dataChallengeNumber);

    std::string EntryName;   // "Entry_{0} -> File: {1}"
    int ChapterNumber = -1;  // the entry's place in the progression
    int EntryNumber = -1;
    std::string FileName;        // the map's full name: the challenge id and stage id
    int DataChapterNumber = -1;  // the numbers of the map's own name
    int DataChallengeNumber = -1;

    /// "[Progression] Challenge Chapter #{0} Entry #{1} is file: {2}."
    std::string PrintInfo() const;
    /// "Chapter #{0}, Entry #{1}, File Name: {2}"
    std::string GetJsonString() const;

    static void DescribeFields(Engine::FieldTable<ProgressionEntry>& f);
};

class ProgressionChapter {
public:
    ProgressionChapter() = default;
    /// A chapter of a catalog chapter: one entry per file data, in the map's order.
    ProgressionChapter(int chapterNumber, const ChallengeChapterMap& dataMap);
    /// A generated chapter: for each pool in order one entry drawn at random
    /// (the engine's random source) and taken out of the pool, copied to its
    /// new place.
    ProgressionChapter(int chapterNumber, std::vector<std::vector<ProgressionEntry>>& allEntriesPool);

    std::string ChapterName;  // "Chapter_" and the number
    int ChapterNumber = -1;
    std::vector<ProgressionEntry> Entries;

    int FirstEntryNumber() const { return 1; }
    int LastEntryNumber() const { return static_cast<int>(Entries.size()); }
    int EntriesCount() const { return static_cast<int>(Entries.size()); }

    /// The entry at a 1-based position; null outside 1..count.
    const ProgressionEntry* GetEntry(int entryNumber) const;
    /// Drops the entries beyond the count (logged as an error); true when any was dropped.
    bool TryTrimEntries(int newEntriesCount);

    static void DescribeFields(Engine::FieldTable<ProgressionChapter>& f);

private:
    void SetNumber(int chapterNumber);
};

}  // namespace Tamsel::Racing::Progression
