// One biome of the endless runner: its ground texture and terrain height
// offset, the roadside patterns of every track piece in this biome, and for
// every background tile type the catalog keys of its visuals (with how many
// of each to make in advance and whether they may be turned at random).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Texture.h"
#include "framework/core/collections/EditableSerializableDictionary.h"
#include "game/endless/EndlessBackgroundTypes.h"
#include "game/endless/TrackBGTileObject.h"

namespace Tamsel::Racing {

/// The visuals of one background tile type.
struct BackgroundVisuals {
    eBackgroundTileType m_TileType = eBackgroundTileType::NONE;
    int m_PooledAmount = 0;                     // objects made in advance per key
    bool m_CanRandomRotate = false;             // objects may be turned by quarter turns
    std::vector<std::string> m_TileVisualKeys;  // catalog keys, one drawn per tile

    eBackgroundTileType TileType() const { return m_TileType; }
    int PooledAmount() const { return m_PooledAmount; }
    bool CanRandomRotate() const { return m_CanRandomRotate; }
    const std::vector<std::string>& TileVisuals() const { return m_TileVisualKeys; }
    static void DescribeFields(Engine::FieldTable<BackgroundVisuals>& f);
};

using BuildingTypeToBackgroundPattern = Types::SerializableKeyValuePair<eBackgroundTileType, BackgroundVisuals>;

/// Tile type -> its visuals; a repeated tile type in the stored list goes under the next number.
class BackgroundPatternVisuals : public Types::EditableSerializableDictionary<eBackgroundTileType, BackgroundVisuals,
                                                                              BuildingTypeToBackgroundPattern> {
public:
    const BackgroundVisuals* Find(eBackgroundTileType tileType) const { return _dictionary.Find(tileType); }
    void OnAfterDeserialize() override;
    static void DescribeFields(Engine::FieldTable<BackgroundPatternVisuals>& f);
};

using TrackIDToScriptablePair = Types::SerializableKeyValuePair<std::string, std::shared_ptr<TrackBGTileObject>>;

/// Track id -> its backgrounds; a repeated track id in the stored list goes under a new GUID text.
class TrackBackgroundPatternData
    : public Types::EditableSerializableDictionary<std::string, std::shared_ptr<TrackBGTileObject>,
                                                   TrackIDToScriptablePair> {
public:
    TrackBGTileObject* Find(const std::string& trackID) const {
        const std::shared_ptr<TrackBGTileObject>* found = _dictionary.Find(trackID);
        return found != nullptr ? found->get() : nullptr;
    }
    void OnAfterDeserialize() override;
    static void DescribeFields(Engine::FieldTable<TrackBackgroundPatternData>& f);
};

class BiomeTileObject : public Engine::DataAsset {
public:
    eBiome m_BiomeType = eBiome::CITY;  // also the key of this biome in each track's patterns
    std::shared_ptr<Engine::Texture> m_TerrainTexture;
    float m_HeightOffset = 0.0f;
    TrackBackgroundPatternData m_Tracks;
    BackgroundPatternVisuals m_Visuals;

    const std::shared_ptr<Engine::Texture>& TerrainTexture() const { return m_TerrainTexture; }
    float HeightOffset() const { return m_HeightOffset; }
    const BackgroundPatternVisuals& Visuals() const { return m_Visuals; }

    /// The tiles of the track's pattern at `patternIndex` (an index outside this biome's list
    /// draws an unused one); none, no rotation and a 0 x 0 grid for a track without backgrounds.
    const std::vector<eBackgroundTileType>* GetPattern(const std::string& backgroundID, bool& canRandomRotate,
                                                       int& width, int& height, int patternIndex);
    /// A key drawn from the tile type's visuals (none when it has none) and its rotation flag.
    const std::string* GetVisualKey(eBackgroundTileType tileType, bool& canRandomRotate) const;

    static void DescribeFields(Engine::FieldTable<BiomeTileObject>& f);
};

using BiomeToBiomeObjectPair = Types::SerializableKeyValuePair<eBiome, std::shared_ptr<BiomeTileObject>>;

/// Biome -> its data; a repeated biome in the stored list goes under the next number.
class BiomeTypeToBiomeObject
    : public Types::EditableSerializableDictionary<eBiome, std::shared_ptr<BiomeTileObject>, BiomeToBiomeObjectPair> {
public:
    BiomeTileObject* Find(eBiome biome) const {
        const std::shared_ptr<BiomeTileObject>* found = _dictionary.Find(biome);
        return found != nullptr ? found->get() : nullptr;
    }
    void OnAfterDeserialize() override;
    static void DescribeFields(Engine::FieldTable<BiomeTypeToBiomeObject>& f);
};

}  // namespace Tamsel::Racing
