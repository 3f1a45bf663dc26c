// The catalogs of the shipped challenge maps: one of puzzles, one of race
// challenges. Each lists the map names and their file datas (read once, when
// the catalog is refreshed from its map folder by the authoring command, and
// stored with the asset) and finds a map by name or by (chapter, challenge).
// The two lookups are built on first use and again after any change to the
// list; they are never stored. In the name lookup the first data of a name
// wins; in the chapter map, which holds valid datas only, a later data with
// the same numbers replaces an earlier one. A chapter's challenges keep the
// order in which the catalog added them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/challenges/ChallengeFileData.h"

namespace Tamsel::Racing {

/// One chapter of a catalog: challenge number to file data, in the order added.
using ChallengeChapterMap = std::vector<std::pair<int, const BaseChallengeFileData*>>;

class IChallengeMapCollectionData {
public:
    virtual ~IChallengeMapCollectionData() = default;

    virtual const std::vector<std::string>& FileNames() const = 0;
    /// The file datas in catalog order.
    virtual std::vector<const BaseChallengeFileData*> ChallengeFileDatas() const = 0;
    /// Chapter number to the chapter's challenges.
    virtual const std::map<int, ChallengeChapterMap>& FileDatasMap() const = 0;
    /// The data of that full name; null for an empty name or one not listed.
    virtual const BaseChallengeFileData* GetChallengeFileData(std::string_view dataName) const = 0;
    /// The data of those numbers; null when the catalog has none.
    virtual const BaseChallengeFileData* GetChallengeFileData(int chapterNumber, int challengeNumber) const = 0;
};

/// The shared body of both catalogs over their kind of file data.
template <typename TFileData>
class ChallengeMapCollection : public IChallengeMapCollectionData {
public:
    ChallengeMapCollection() = default;
    /// A copy builds its own lookups (they point into its own list).
    ChallengeMapCollection(const ChallengeMapCollection& other)
        : m_FileNames(other.m_FileNames), m_FileDatas(other.m_FileDatas) {}
    ChallengeMapCollection& operator=(const ChallengeMapCollection& other) {
        m_FileNames = other.m_FileNames;
        m_FileDatas = other.m_FileDatas;
        InvalidateLookups();
        return *this;
    }

    const std::vector<std::string>& FileNames() const override { return m_FileNames; }
    std::vector<const BaseChallengeFileData*> ChallengeFileDatas() const override;
    const std::map<int, ChallengeChapterMap>& FileDatasMap() const override;
    const BaseChallengeFileData* GetChallengeFileData(std::string_view dataName) const override;
    const BaseChallengeFileData* GetChallengeFileData(int chapterNumber, int challengeNumber) const override;

    const std::vector<TFileData>& FileDatas() const { return m_FileDatas; }
    /// Adds a map by name unless the name is listed already; true when added.
    bool AddFile(std::string_view fullName);
    /// Empties the catalog, then adds every "*.json" map of the folder, by
    /// file name (the listing sorted, so a refresh writes the same catalog on
    /// every machine).
    void RefreshFromFolder(const std::filesystem::path& folder);
    /// The datas whose names are not in the grammar.
    int GetFilesInWrongNamingFormat() const;
    /// Name to file data.
    const std::unordered_map<std::string, const TFileData*>& DatasDictionary() const {
        TryPopulateCollections();
        return m_DatasDictionary;
    }

protected:
    /// The lookups are stale: the next query builds them again.
    void InvalidateLookups() { m_LookupsBuilt = false; }
    void TryPopulateCollections() const;

    std::vector<std::string> m_FileNames;
    std::vector<TFileData> m_FileDatas;

private:
    mutable bool m_LookupsBuilt = false;
    mutable std::unordered_map<std::string, const TFileData*> m_DatasDictionary;
    mutable std::map<int, ChallengeChapterMap> m_FileDatasMap;
};

class PuzzleChallengeMapCollectionData : public Engine::DataAsset, public ChallengeMapCollection<PuzzleFileData> {
public:
    /// The built-in resource of the shipped catalog.
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/PuzzleChallengeMapCollectionData";

    const std::unordered_map<std::string, const PuzzleFileData*>& PuzzleDatasDictionary() const {
        return DatasDictionary();
    }
    /// Rebuilds the catalog from the puzzle map folder of the resources.
    void Refresh();

    void OnAfterDeserialize() override { InvalidateLookups(); }
    static void DescribeFields(Engine::FieldTable<PuzzleChallengeMapCollectionData>& f);
};

class RaceChallengeMapCollectionData : public Engine::DataAsset, public ChallengeMapCollection<RaceChallengeFileData> {
public:
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/RaceChallengeMapCollectionData";

    const std::unordered_map<std::string, const RaceChallengeFileData*>& RaceChallengeDatasDictionary() const {
        return DatasDictionary();
    }
    /// Rebuilds the catalog from the race-challenge map folder of the resources.
    void Refresh();

    void OnAfterDeserialize() override { InvalidateLookups(); }
    static void DescribeFields(Engine::FieldTable<RaceChallengeMapCollectionData>& f);
};

}  // namespace Tamsel::Racing
