/*
 * Fills a catalog's lists of map names and file datas from a folder and answers queries through
 * two indexes of pointers into the data list. Refresh picks the folder, RefreshFromFolder collects
 * the names, and AddFile appends each one and marks the indexes stale. Queries by name or number
 * call TryPopulateCollections first, which rebuilds both indexes when they are marked. Growing or
 * clearing m_FileDatas can leave those pointers dangling, so code that changes the vector must
 * also call InvalidateLookups, and callers must not keep a returned pointer across a change.
 */
#include "game/challenges/ChallengeMapCollectionData.h"

#include <algorithm>
#include <system_error>

#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/saving/FileSaveLoadHandler.h"

namespace Tamsel::Racing {

template <typename TFileData>
std::vector<const BaseChallengeFileData*> ChallengeMapCollection<TFileData>::ChallengeFileDatas() const {
    std::vector<const BaseChallengeFileData*> datas;
    datas.reserve(m_FileDatas.size());
    for (const auto& data : m_FileDatas) datas.push_back(&data);
    return datas;
}

template <typename TFileData>
void ChallengeMapCollection<TFileData>::TryPopulateCollections() const {
    // Const queries call this, and it writes mutable members, so the first query after a change
    // must not run on two threads at once.
    if (m_LookupsBuilt) return;
    m_DatasDictionary.clear();
    m_FileDatasMap.clear();
    for (const auto& data : m_FileDatas) {
        // The name index takes invalid datas too: a map whose name breaks the grammar can still be
        // found by name, but not by numbers.
        m_DatasDictionary.try_emplace(data.FullName, &data);
        if (!data.IsValidData()) continue;
        auto& chapter = m_FileDatasMap[data.ChapterNumber];
        // The chapter is searched linearly because it keeps the order of adding. A replaced entry
        // keeps its place: adding challenges 1, 2 and then another 1 leaves the order 1, 2, with
        // the newest data under 1.
        auto entry = std::find_if(chapter.begin(), chapter.end(),
                                  [&](const auto& pair) { return pair.first == data.ChallengeNumber; });
        if (entry != chapter.end())
            entry->second = &data;
        else
            chapter.emplace_back(data.ChallengeNumber, &data);
    }
    m_LookupsBuilt = true;
}

template <typename TFileData>
const std::map<int, ChallengeChapterMap>& ChallengeMapCollection<TFileData>::FileDatasMap() const {
    TryPopulateCollections();
    return m_FileDatasMap;
}

template <typename TFileData>
const BaseChallengeFileData* ChallengeMapCollection<TFileData>::GetChallengeFileData(std::string_view dataName) const {
    if (dataName.empty()) return nullptr;
    TryPopulateCollections();
    // The map is keyed by std::string with the default hash, so the view has to be copied into a
    // string for the search.
    auto it = m_DatasDictionary.find(std::string(dataName));
    return it == m_DatasDictionary.end() ? nullptr : it->second;
}

template <typename TFileData>
const BaseChallengeFileData* ChallengeMapCollection<TFileData>::GetChallengeFileData(int chapterNumber,
                                                                                     int challengeNumber) const {
    TryPopulateCollections();
    // find is used because operator[] would insert an empty chapter for an unknown number.
    auto chapter = m_FileDatasMap.find(chapterNumber);
    if (chapter == m_FileDatasMap.end()) return nullptr;
    for (const auto& [number, data] : chapter->second)
        if (number == challengeNumber) return data;
    return nullptr;
}

template <typename TFileData>
bool ChallengeMapCollection<TFileData>::AddFile(std::string_view fullName) {
    if (std::find(m_FileNames.begin(), m_FileNames.end(), fullName) != m_FileNames.end()) return false;
    // Both vectors grow together, so the same index means the same map in each.
    m_FileNames.emplace_back(fullName);
    m_FileDatas.emplace_back(std::string(fullName));
    InvalidateLookups();
    return true;
}

template <typename TFileData>
void ChallengeMapCollection<TFileData>::RefreshFromFolder(const std::filesystem::path& folder) {
    // The old list goes before the folder is read, so a folder that cannot be opened leaves an
    // empty catalog, not the previous one.
    m_FileNames.clear();
    m_FileDatas.clear();
    InvalidateLookups();
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overloads end the loop on a failure instead of throwing. The extension must
    // match exactly, and stem() drops it, so "a.json" is added as "a" and "a.JSON" is passed over.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".json")
            names.push_back(it->path().stem().string());
    std::sort(names.begin(), names.end());
    for (const auto& name : names) AddFile(name);
}

template <typename TFileData>
int ChallengeMapCollection<TFileData>::GetFilesInWrongNamingFormat() const {
    return static_cast<int>(
        std::count_if(m_FileDatas.begin(), m_FileDatas.end(), [](const auto& data) { return !data.IsValidData(); }));
}

// The template's bodies live in this source file, so both kinds of file data must be instantiated
// here or other sources would not link.
template class ChallengeMapCollection<PuzzleFileData>;
template class ChallengeMapCollection<RaceChallengeFileData>;

void PuzzleChallengeMapCollectionData::Refresh() {
    RefreshFromFolder(Utilities::FileSaveLoadHandler::InternalPuzzleSaveFilePathEditorOnly());
    Engine::Debug::Log("[Puzzle Collection Data] Data refreshed!");
}

void RaceChallengeMapCollectionData::Refresh() {
    RefreshFromFolder(Utilities::FileSaveLoadHandler::InternalRaceChallengeSaveFilePathEditorOnly());
    Engine::Debug::Log("[Race Challenge Collection Data] Data refreshed!");
}

void PuzzleChallengeMapCollectionData::DescribeFields(Engine::FieldTable<PuzzleChallengeMapCollectionData>& f) {
    f.Field("m_FileNames", &PuzzleChallengeMapCollectionData::m_FileNames);
    f.Field("m_PuzzleFileDatas", &PuzzleChallengeMapCollectionData::m_FileDatas);
}

void RaceChallengeMapCollectionData::DescribeFields(Engine::FieldTable<RaceChallengeMapCollectionData>& f) {
    f.Field("m_FileNames", &RaceChallengeMapCollectionData::m_FileNames);
    f.Field("m_RaceChallengeFileDatas", &RaceChallengeMapCollectionData::m_FileDatas);
}

}  // namespace Tamsel::Racing
