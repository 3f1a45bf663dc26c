/*
 * Scores one aspect of a track per constructor, leaving the result in m_Points for LikeManager to
 * add up. The comparisons run from the lowest band upward, so each branch relies on the earlier
 * ones having failed and their order matters.
 */
#include "game/menus/LikeData.h"

#include <algorithm>

namespace Tamsel::Racing {

// Each count's maximum closes the best band, as the length's 650 units and
// the decorations' 10 do: exactly 7 notable pieces still score 5 (as 4 to 6
// do, 8 and more score 3), exactly 5 special pieces still score 5 (as 1 to 4
// do, 6 and more score 3).

TrackLengthLikeData::TrackLengthLikeData(float length) {
    // Both limits belong to the best band: 350 and 650 score 5, 651 scores 3. A length of 0, as
    // for a track with no race path, still scores 1.
    if (length < MINIMUM_TRACK_LENGTH_UNITS)
        m_Points = ONE_POINT;
    else if (length <= MAXIMUM_TRACK_LENGTH_UNITS)
        m_Points = FIVE_POINTS;
    else
        m_Points = THREE_POINTS;
}

DecorationLikeData::DecorationLikeData(int decorationCount) {
    if (decorationCount < MINIMUM_DECORATION_COUNT)
        m_Points = 0;
    else if (decorationCount < MIDWAY_DECORATION_COUNT)
        m_Points = ONE_POINT;
    else if (decorationCount <= MAXIMUM_DECORATION_COUNT)
        m_Points = THREE_POINTS;
    else
        m_Points = FIVE_POINTS;
}

TerrainLikeData::TerrainLikeData(const std::vector<eTerrainType>& tileTerrains) {
    // Keeps the first occurrence of each terrain, so repeats add nothing: asphalt, another
    // terrain, asphalt gives a count of 2 and 3 points.
    for (eTerrainType terrain : tileTerrains)
        if (std::find(m_TerrainTypesUsed.begin(), m_TerrainTypesUsed.end(), terrain) == m_TerrainTypesUsed.end())
            m_TerrainTypesUsed.push_back(terrain);
    const int count = static_cast<int>(m_TerrainTypesUsed.size());
    // A single terrain is the one case where its kind matters, not just the count; index 0 exists
    // because the count is 1.
    if (count == 1)
        m_Points = m_TerrainTypesUsed[0] == eTerrainType::ASPHALT ? ONE_POINT : 0;
    else if (count == MINIMUM_TERRAIN_COUNT)
        m_Points = THREE_POINTS;
    else if (count >= MIDWAY_TERRAIN_COUNT && count < MAXIMUM_TERRAIN_COUNT)
        m_Points = FIVE_POINTS;
    else if (count >= MAXIMUM_TERRAIN_COUNT)
        m_Points = FOUR_POINTS;
    else
        m_Points = 0;
}

SpecificTrackPiecesLikeData::SpecificTrackPiecesLikeData(int pieceCount) {
    if (pieceCount < MINIMUM_SPECIFIC_TRACK_PIECE_COUNT)
        m_Points = 0;
    else if (pieceCount < MIDWAY_SPECIFIC_TRACK_PIECE_COUNT)
        m_Points = ONE_POINT;
    else if (pieceCount <= MAXIMUM_SPECIFIC_TRACK_PIECE_COUNT)
        m_Points = FIVE_POINTS;
    else
        m_Points = THREE_POINTS;
}

SpecialTrackPiecesLikeData::SpecialTrackPiecesLikeData(int pieceCount) {
    if (pieceCount < MINIMUM_SPECIAL_TRACK_PIECE_COUNT)
        m_Points = 0;
    else if (pieceCount <= MAXIMUM_SPECIAL_TRACK_PIECE_COUNT)
        m_Points = FIVE_POINTS;
    else
        m_Points = THREE_POINTS;
}

}  // namespace Tamsel::Racing
