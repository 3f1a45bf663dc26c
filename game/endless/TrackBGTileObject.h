// The roadside backgrounds of one endless track piece: its background grid
// (columns across both sides of the road, rows along it) and, per biome, the
// patterns that fill that grid with background tiles row after row. Each
// pattern of a biome is used once before any repeats.
#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/collections/EditableSerializableDictionary.h"
#include "game/endless/EndlessBackgroundTypes.h"

namespace Tamsel::Racing {

/// One way of filling a piece's background grid.
struct BackgroundPattern {
    eBiome m_BiomeType = eBiome::CITY;
    std::vector<eBackgroundTileType> m_Tiles;  // row after row, the grid's width per row
    bool m_IsInit = false;
    bool m_IsUsed = false;  // picked since the last reset of its list
    bool m_ShowFoldout = false;

    /// Editor: unless initialised, `size` base tiles are appended.
    void Init(int size);
    static void DescribeFields(Engine::FieldTable<BackgroundPattern>& f);
};

using BiomeToPatternPair = Types::SerializableKeyValuePair<eBiome, std::vector<BackgroundPattern>>;

/// Biome -> its patterns; a repeated biome in the stored list goes under the next number.
class BiomeToPatternDictionary
    : public Types::EditableSerializableDictionary<eBiome, std::vector<BackgroundPattern>, BiomeToPatternPair> {
public:
    /// A pattern of the biome not used since the last reset (which happens when all are used),
    /// drawn at random and marked; none without a list for the biome or with an empty one.
    const std::vector<eBackgroundTileType>* GetRandomAvailablePattern(eBiome key);
    /// Every biome but NONE has patterns.
    bool AreAllBiomesSetup() const;
    std::vector<BackgroundPattern>* Patterns(eBiome key) { return _dictionary.Find(key); }

    void OnAfterDeserialize() override;
    static void DescribeFields(Engine::FieldTable<BiomeToPatternDictionary>& f);
};

class TrackBGTileObject : public Engine::DataAsset {
public:
    bool m_ShowFoldout = false;
    bool m_AllBiomesSetup = false;
    int m_GridWidth = 0;   // columns across, both sides of the road
    int m_GridHeight = 0;  // rows along the road
    std::string m_TrackID = "NONE";
    bool m_AllowRandomRotation = true;  // this piece's objects may be turned at random
    BiomeToPatternDictionary m_Patterns;

    static void DescribeFields(Engine::FieldTable<TrackBGTileObject>& f);
};

}  // namespace Tamsel::Racing
