// The five parts of a track's quality grade. Each counts one thing the track
// is built of and turns it into points once, when it is made: the race
// path's length, the decorations, the variety of the terrain, and how many
// notable and special pieces the race path runs over.
#pragma once

#include <vector>

#include "game/framework/enums/TerrainType.h"

namespace Tamsel::Racing {

class LikeData {
public:
    static constexpr int ONE_POINT = 1;
    static constexpr int TWO_POINTS = 2;
    static constexpr int THREE_POINTS = 3;
    static constexpr int FOUR_POINTS = 4;
    static constexpr int FIVE_POINTS = 5;

    virtual ~LikeData() = default;
    int Points() const { return m_Points; }

protected:
    int m_Points = 0;
};

/// A medium race path scores best: below 350 units 1, up to 650 units 5, longer 3.
class TrackLengthLikeData : public LikeData {
public:
    static constexpr float MINIMUM_TRACK_LENGTH_UNITS = 350.0f;
    static constexpr float MAXIMUM_TRACK_LENGTH_UNITS = 650.0f;
    explicit TrackLengthLikeData(float length);
};

/// Decorations: none 0, 1 to 3 give 1, 4 to 10 give 3, more give 5.
class DecorationLikeData : public LikeData {
public:
    static constexpr int MINIMUM_DECORATION_COUNT = 1;
    static constexpr int MIDWAY_DECORATION_COUNT = 4;
    static constexpr int MAXIMUM_DECORATION_COUNT = 10;
    explicit DecorationLikeData(int decorationCount);
};

/// Distinct terrains over the tiles: asphalt alone 1, two 3, three to five
/// 5, six or more 4; another single terrain, or no tile, 0.
class TerrainLikeData : public LikeData {
public:
    static constexpr int MINIMUM_TERRAIN_COUNT = 2;
    static constexpr int MIDWAY_TERRAIN_COUNT = 3;
    static constexpr int MAXIMUM_TERRAIN_COUNT = 6;
    /// The terrain of every tile (repeats allowed).
    explicit TerrainLikeData(const std::vector<eTerrainType>& tileTerrains);
    const std::vector<eTerrainType>& TerrainTypesUsed() const { return m_TerrainTypesUsed; }

private:
    std::vector<eTerrainType> m_TerrainTypesUsed;  // distinct, in order of first use
};

/// Notable pieces on the race path: none 0, 1 to 3 give 1, 4 to 7 give 5,
/// more give 3.
class SpecificTrackPiecesLikeData : public LikeData {
public:
    static constexpr int MINIMUM_SPECIFIC_TRACK_PIECE_COUNT = 1;
    static constexpr int MIDWAY_SPECIFIC_TRACK_PIECE_COUNT = 4;
    static constexpr int MAXIMUM_SPECIFIC_TRACK_PIECE_COUNT = 7;
    explicit SpecificTrackPiecesLikeData(int pieceCount);
};

/// Special pieces on the race path: none 0, 1 to 5 give 5, more give 3.
class SpecialTrackPiecesLikeData : public LikeData {
public:
    static constexpr int MINIMUM_SPECIAL_TRACK_PIECE_COUNT = 1;
    static constexpr int MAXIMUM_SPECIAL_TRACK_PIECE_COUNT = 5;
    explicit SpecialTrackPiecesLikeData(int pieceCount);
};

}  // namespace Tamsel::Racing
