/*
 * Holds the pattern book's field tables and the random choices made from it. PatternGenerator
 * draws patterns through GetRandomAvailablePattern, whose used marks live in the patterns
 * themselves, so draws on a copy leave the book untouched. GetVisualKey and IsPickup then decide
 * which object a tile gets and how it is set up.
 */
#include "game/endless/TileObject.h"

#include <string_view>

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void TileObject::TrackPiecePattern::DescribeFields(Engine::FieldTable<TrackPiecePattern>& f) {
    f.Field("m_Name", &TrackPiecePattern::m_Name);
    f.Field("m_Foldout", &TrackPiecePattern::m_Foldout);
    f.Field("m_Tiles", &TrackPiecePattern::m_Tiles);
    f.Field("m_IsUsed", &TrackPiecePattern::m_IsUsed);
    f.Field("m_IsMarkedAsRemoveOverride", &TrackPiecePattern::m_IsMarkedAsRemoveOverride);
    f.Field("m_IsMarkedAsAddOverride", &TrackPiecePattern::m_IsMarkedAsAddOverride);
}

void TileObject::DifficultyPattern::DescribeFields(Engine::FieldTable<DifficultyPattern>& f) {
    f.Field("m_Name", &DifficultyPattern::m_Name);
    f.Field("m_Foldout", &DifficultyPattern::m_Foldout);
    f.Field("m_DifficultyPattern", &DifficultyPattern::m_DifficultyPattern);
}

void TileObject::TracksPattern::DescribeFields(Engine::FieldTable<TracksPattern>& f) {
    f.Field("m_Name", &TracksPattern::m_Name);
    f.Field("m_Foldout", &TracksPattern::m_Foldout);
    f.Field("m_TracksPatterns", &TracksPattern::m_TracksPatterns);
}

void TileObject::VisualKeys::DescribeFields(Engine::FieldTable<VisualKeys>& f) {
    f.Field("m_Name", &VisualKeys::m_Name);
    f.Field("m_Foldout", &VisualKeys::m_Foldout);
    f.Field("m_AmountToLoadPerKey", &VisualKeys::m_AmountToLoadPerKey);
    f.Field("m_TileTypeVisuals", &VisualKeys::m_TileTypeVisuals);
}

void TileObject::DescribeFields(Engine::FieldTable<TileObject>& f) {
    f.Field("m_GridWidth", &TileObject::m_GridWidth);
    f.Field("m_GridHeight", &TileObject::m_GridHeight);
    f.Field("m_PatternSetup", &TileObject::m_PatternSetup);
    f.Field("m_Visuals", &TileObject::m_Visuals);
}

// Draws without repeats until the list is used up: three patterns give 3, 2, then 1 candidates,
// and the fourth call clears the marks and draws from all three again. The pointer stays valid
// only while the pattern list is unchanged.
const std::vector<TileObject::eTileType>* TileObject::DifficultyPattern::GetRandomAvailablePattern(
    std::string& patternName) {
    patternName = NO_PATTERN;
    std::vector<TrackPiecePattern*> available;
    for (TrackPiecePattern& pattern : m_DifficultyPattern)
        if (!pattern.m_IsUsed) available.push_back(&pattern);
    if (available.empty()) {
        ResetPatternUsed();
        // An empty list has nothing to draw, and the name stays NO_PATTERN.
        if (m_DifficultyPattern.empty()) return nullptr;
        for (TrackPiecePattern& pattern : m_DifficultyPattern) available.push_back(&pattern);
    }
    TrackPiecePattern* chosen = available[Engine::Random::Range(0, static_cast<int>(available.size()))];
    chosen->m_IsUsed = true;
    patternName = chosen->m_Name;
    return &chosen->m_Tiles;
}

void TileObject::DifficultyPattern::ResetPatternUsed() {
    for (TrackPiecePattern& pattern : m_DifficultyPattern) pattern.m_IsUsed = false;
}

// Each call draws anew, so equal tiles can get different visuals. The first entry for the type
// decides, even if its list is empty.
const std::string* TileObject::GetVisualKey(const std::vector<VisualKeys>& visuals, eTileType tileType) {
    for (const VisualKeys& entry : visuals) {
        if (entry.m_Name != tileType) continue;
        if (entry.m_TileTypeVisuals.empty()) return nullptr;
        return &entry.m_TileTypeVisuals[Engine::Random::Range(0, static_cast<int>(entry.m_TileTypeVisuals.size()))];
    }
    return nullptr;
}

bool TileObject::IsPickup(eTileType tileType) {
    if (tileType == eTileType::COIN) return true;
    // Relies on the enumerator's name: a new power-up type must contain this text to count as a
    // pickup.
    return Engine::EnumName(tileType).find("POWER_UP") != std::string_view::npos;
}

// A value without an enumerator name counts as unknown.
bool TileObject::IsKnownTileType(eTileType tileType) { return !Engine::EnumName(tileType).empty(); }

}  // namespace Tamsel::Racing
