// The remote changes to the endless runner's pattern book,
// "TileObjectOverridesConfiguration": per track piece, patterns removed by
// (difficulty, name) and patterns added or, under a name already used,
// given new tiles. The document's keys are the field names and the
// enumerations their numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "game/endless/TileObject.h"

namespace Tamsel::Racing {

class TileObjectOverridesConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view FILE_NAME = "TileObjectOverridesConfiguration";

    struct PatternOverride {
        TileObject::ePatternDifficulty m_PatternDifficulty = TileObject::ePatternDifficulty::NONE;
        std::string m_PatternName;

        PatternOverride() = default;
        PatternOverride(TileObject::ePatternDifficulty difficulty, std::string name)
            : m_PatternDifficulty(difficulty), m_PatternName(std::move(name)) {}
        TileObject::ePatternDifficulty PatternDifficulty() const { return m_PatternDifficulty; }
        const std::string& PatternName() const { return m_PatternName; }
        friend bool operator==(const PatternOverride& a, const PatternOverride& b) {
            return a.m_PatternDifficulty == b.m_PatternDifficulty && a.m_PatternName == b.m_PatternName;
        }
        static void DescribeFields(Engine::FieldTable<PatternOverride>& f);
    };

    struct AddedPatternOverride : PatternOverride {
        std::vector<TileObject::eTileType> m_Tiles;

        AddedPatternOverride() = default;
        AddedPatternOverride(TileObject::ePatternDifficulty difficulty, std::string name,
                             std::vector<TileObject::eTileType> tiles)
            : PatternOverride(difficulty, std::move(name)), m_Tiles(std::move(tiles)) {}
        const std::vector<TileObject::eTileType>& Tiles() const { return m_Tiles; }
        static void DescribeFields(Engine::FieldTable<AddedPatternOverride>& f);
    };

    struct TrackPieceOverrideData {
        std::string m_TrackPieceName;
        std::vector<PatternOverride> m_RemovedPatterns;
        std::vector<AddedPatternOverride> m_AddedPatterns;

        const std::string& TrackPieceName() const { return m_TrackPieceName; }
        const std::vector<PatternOverride>& RemovedPatternOverrides() const { return m_RemovedPatterns; }
        const std::vector<AddedPatternOverride>& AddedPatternOverrides() const { return m_AddedPatterns; }

        /// An equal entry is removed first, then the override is appended.
        void InsertAddedPatternOverride(const AddedPatternOverride& added);
        void InsertRemovedPatternOverride(const PatternOverride& removed);
        bool HasAddedOverride(const PatternOverride& pattern) const;
        bool HasRemovalOverride(const PatternOverride& pattern) const;
        void ClearAddedPatternOverride(const PatternOverride& pattern);
        void ClearRemovedPatternOverride(const PatternOverride& pattern);
        void ClearAllAddedPatterns() { m_AddedPatterns.clear(); }
        static void DescribeFields(Engine::FieldTable<TrackPieceOverrideData>& f);
    };

    std::string_view Key() const override { return FILE_NAME; }
    /// Overwrites the fields the document names; tile numbers that name no tile type read as NONE
    /// (logged), since the document comes from the data server.
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
    /// Reads a document's text the same way (the built-in default and tests).
    void LoadFromJsonText(std::string_view text);
    /// Editor export: one entry per track piece, with its patterns marked for addition or removal.
    void SetAllOverrides(const std::vector<TileObject::TracksPattern>& trackPiecePatterns);

    const std::vector<TrackPieceOverrideData>& Overrides() const { return m_OverrideList; }

    std::vector<TrackPieceOverrideData> m_OverrideList;

    static void DescribeFields(Engine::FieldTable<TileObjectOverridesConfiguration>& f);
};

}  // namespace Tamsel::Racing
