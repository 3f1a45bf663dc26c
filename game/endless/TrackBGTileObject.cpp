/*
 * Picks background patterns without repeats by keeping a used flag inside each stored pattern, so
 * drawing one changes the dictionary. GetRandomAvailablePattern counts the unused patterns of a
 * biome, clears the flags when none is left, then walks the list to the drawn one and marks it.
 * OnAfterDeserialize rebuilds the dictionary those lookups read from the stored pair list.
 */
#include "game/endless/TrackBGTileObject.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/endless/EndlessDictionaryRules.h"

namespace Tamsel::Racing {

void BackgroundPattern::Init(int size) {
    if (m_IsInit) return;
    // Appends to tiles already there; a negative size counts as zero, since the cast would
    // otherwise turn it into a huge count.
    m_Tiles.insert(m_Tiles.end(), static_cast<std::size_t>(std::max(size, 0)), eBackgroundTileType::BASE_TILE);
    m_ShowFoldout = true;
    m_IsInit = true;
}

void BackgroundPattern::DescribeFields(Engine::FieldTable<BackgroundPattern>& f) {
    f.Field("m_BiomeType", &BackgroundPattern::m_BiomeType);
    f.Field("m_Tiles", &BackgroundPattern::m_Tiles);
    f.Field("m_IsInit", &BackgroundPattern::m_IsInit);
    f.Field("m_IsUsed", &BackgroundPattern::m_IsUsed);
    f.Field("m_ShowFoldout", &BackgroundPattern::m_ShowFoldout);
}

const std::vector<eBackgroundTileType>* BiomeToPatternDictionary::GetRandomAvailablePattern(eBiome key) {
    std::vector<BackgroundPattern>* patterns = Patterns(key);
    if (patterns == nullptr) return nullptr;
    int available = 0;
    for (const BackgroundPattern& pattern : *patterns)
        if (!pattern.m_IsUsed) ++available;
    // Zero means that all are used or that the list is empty; after the reset, the second check
    // tells the two apart.
    if (available == 0) {
        for (BackgroundPattern& pattern : *patterns) pattern.m_IsUsed = false;
        available = static_cast<int>(patterns->size());
        if (available == 0) return nullptr;
    }
    // The drawn one among the unused, counted in list order (no list of them is made).
    int drawn = Engine::Random::Range(0, available);
    for (BackgroundPattern& pattern : *patterns) {
        if (pattern.m_IsUsed) continue;
        // Unused patterns are passed over until the draw reaches zero: with flags used, free, free
        // and a draw of 1, the first free one lowers it to 0 and the last one is taken.
        if (drawn-- > 0) continue;
        pattern.m_IsUsed = true;
        return &pattern.m_Tiles;
    }
    return nullptr;
}

bool BiomeToPatternDictionary::AreAllBiomesSetup() const {
    for (eBiome biome : Engine::EnumValues<eBiome>())
        if (biome != eBiome::NONE && !ContainsKey(biome)) return false;
    return true;
}

void BiomeToPatternDictionary::OnAfterDeserialize() {
    EndlessDictionaryRules::RebuildByNextNumber(KeyValuePairList, _dictionary);
}

void BiomeToPatternDictionary::DescribeFields(Engine::FieldTable<BiomeToPatternDictionary>& f) {
    EditableSerializableDictionary::DescribeFields(f);
}

void TrackBGTileObject::DescribeFields(Engine::FieldTable<TrackBGTileObject>& f) {
    f.Field("m_ShowFoldout", &TrackBGTileObject::m_ShowFoldout);
    f.Field("m_AllBiomesSetup", &TrackBGTileObject::m_AllBiomesSetup);
    f.Field("m_GridWidth", &TrackBGTileObject::m_GridWidth);
    f.Field("m_GridHeight", &TrackBGTileObject::m_GridHeight);
    f.Field("m_TrackID", &TrackBGTileObject::m_TrackID);
    f.Field("m_AllowRandomRotation", &TrackBGTileObject::m_AllowRandomRotation);
    f.Field("m_Patterns", &TrackBGTileObject::m_Patterns);
}

}  // namespace Tamsel::Racing
