/*
 * Answers two look-ups for one biome: the tile pattern of a track id and a visual key of a tile
 * type. Both search dictionaries filled from their stored pair lists in OnAfterDeserialize, so
 * that step has to run before either look-up can find an entry. An unknown track or tile type
 * gives null and a false rotation flag.
 */
#include "game/endless/BiomeTileObject.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/RenderAssets.h"
#include "game/endless/EndlessDictionaryRules.h"

namespace Tamsel::Racing {

void BackgroundVisuals::DescribeFields(Engine::FieldTable<BackgroundVisuals>& f) {
    f.Field("m_TileType", &BackgroundVisuals::m_TileType);
    f.Field("m_PooledAmount", &BackgroundVisuals::m_PooledAmount);
    f.Field("m_CanRandomRotate", &BackgroundVisuals::m_CanRandomRotate);
    f.Field("m_TileVisualKeys", &BackgroundVisuals::m_TileVisualKeys);
}

void BackgroundPatternVisuals::OnAfterDeserialize() {
    // List order matters here. Two pairs stored under BUILDING_1X1 (2) put the second under 3,
    // BUILDING_2X1; a pair listed later under 3 then finds its key taken and moves on to 4.
    EndlessDictionaryRules::RebuildByNextNumber(KeyValuePairList, _dictionary);
}

void BackgroundPatternVisuals::DescribeFields(Engine::FieldTable<BackgroundPatternVisuals>& f) {
    EditableSerializableDictionary::DescribeFields(f);
}

void TrackBackgroundPatternData::OnAfterDeserialize() {
    EndlessDictionaryRules::RebuildByNewGuid(KeyValuePairList, _dictionary);
}

void TrackBackgroundPatternData::DescribeFields(Engine::FieldTable<TrackBackgroundPatternData>& f) {
    EditableSerializableDictionary::DescribeFields(f);
}

const std::vector<eBackgroundTileType>* BiomeTileObject::GetPattern(const std::string& backgroundID,
                                                                    bool& canRandomRotate, int& width, int& height,
                                                                    int patternIndex) {
    TrackBGTileObject* track = m_Tracks.Find(backgroundID);
    if (track == nullptr) {
        canRandomRotate = false;
        width = 0;
        height = 0;
        return nullptr;
    }
    canRandomRotate = track->m_AllowRandomRotation;
    width = track->m_GridWidth;
    height = track->m_GridHeight;
    // The rotation flag and grid size belong to the track, so they are already written whichever
    // way the pattern is chosen. A negative index such as -1 fails the range test and falls
    // through to the draw.
    std::vector<BackgroundPattern>* patterns = track->m_Patterns.Patterns(m_BiomeType);
    if (patterns != nullptr && patternIndex >= 0 && patternIndex < static_cast<int>(patterns->size()))
        return &(*patterns)[patternIndex].m_Tiles;
    return track->m_Patterns.GetRandomAvailablePattern(m_BiomeType);
}

const std::string* BiomeTileObject::GetVisualKey(eBackgroundTileType tileType, bool& canRandomRotate) const {
    const BackgroundVisuals* held = m_Visuals.Find(tileType);
    if (held == nullptr) {
        canRandomRotate = false;
        return nullptr;
    }
    canRandomRotate = held->m_CanRandomRotate;
    // The flag is set by now, so a type with no keys still reports its own setting. The empty list
    // must leave here, since the draw below would index into it.
    if (held->m_TileVisualKeys.empty()) return nullptr;
    return &held->m_TileVisualKeys[Engine::Random::Range(0, static_cast<int>(held->m_TileVisualKeys.size()))];
}

void BiomeTypeToBiomeObject::OnAfterDeserialize() {
    EndlessDictionaryRules::RebuildByNextNumber(KeyValuePairList, _dictionary);
}

void BiomeTypeToBiomeObject::DescribeFields(Engine::FieldTable<BiomeTypeToBiomeObject>& f) {
    EditableSerializableDictionary::DescribeFields(f);
}

void BiomeTileObject::DescribeFields(Engine::FieldTable<BiomeTileObject>& f) {
    f.Field("m_BiomeType", &BiomeTileObject::m_BiomeType);
    f.Field("m_TerrainTexture", &BiomeTileObject::m_TerrainTexture);
    f.Field("m_HeightOffset", &BiomeTileObject::m_HeightOffset);
    f.Field("m_Tracks", &BiomeTileObject::m_Tracks);
    f.Field("m_Visuals", &BiomeTileObject::m_Visuals);
}

}  // namespace Tamsel::Racing
