// The endless runner's pattern book: for every track piece and difficulty,
// small grids of tile types (lanes across, rows along the piece) that say
// where coins, power-ups and obstacles go, and for every tile type the
// catalog keys of its visuals. Each pattern of a piece and difficulty is
// used once before any repeats.
#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class TileObject : public Engine::DataAsset {
public:
    // clang-format off
#define RALLUX_ENDLESS_PATTERN_DIFFICULTY(X) \
    X(NONE, -1) X(SUPER_EASY, 0) X(EASY, 1) X(MEDIUM, 2) X(HARD, 3) X(SUPER_HARD, 6) X(REST_PATTERN, 4) X(FTUX, 5)
#define RALLUX_ENDLESS_TILE_TYPE(X) \
    X(NONE, 0) \
    X(BASE_TILE, 1) \
    X(COIN, 2) \
    X(OBSTACLE_OIL_BARREL, 3) \
    X(OBSTACLE_PILE_OF_RUBBLE, 4) \
    X(OBSTACLE_DAMAGED_CAR, 15) \
    X(OBSTACLE_BARRICADE, 19) \
    X(OBSTACLE_BROKEN_CAR_HORIZONTAL, 5) \
    X(OBSTACLE_BROKEN_CAR_VERTICAL, 6) \
    X(OBSTACLE_ROAD_ISLAND, 7) \
    X(OBSTACLE_GAS_PUMP, 17) \
    X(OBSTACLE_CONTAINER, 8) \
    X(OBSTACLE_TIPPED_TRUCK, 9) \
    X(OBSTACLE_FIRE_TRUCK, 18) \
    X(POWER_UP_MAGNET, 10) \
    X(POWER_UP_MEGA_BOOST, 11) \
    X(POWER_UP_SHIELD, 12) \
    X(RAMP, 13) \
    X(BOOST_PAD, 14) \
    X(COUNT, 15)
    // clang-format on
    ENGINE_NESTED_ENUM(ePatternDifficulty, int, RALLUX_ENDLESS_PATTERN_DIFFICULTY)
    ENGINE_NESTED_ENUM(eTileType, int, RALLUX_ENDLESS_TILE_TYPE)

    static constexpr const char* NO_PATTERN = "No Pattern";

    /// One grid of one piece and difficulty, row after row, `m_GridWidth` tiles a row.
    struct TrackPiecePattern {
        std::string m_Name;
        bool m_Foldout = false;
        std::vector<eTileType> m_Tiles;
        bool m_IsUsed = false;  // picked since the last reset of its difficulty list
        bool m_IsMarkedAsRemoveOverride = false;
        bool m_IsMarkedAsAddOverride = false;

        TrackPiecePattern() = default;
        TrackPiecePattern(std::string name, std::vector<eTileType> tiles)
            : m_Name(std::move(name)), m_Tiles(std::move(tiles)) {}
        static void DescribeFields(Engine::FieldTable<TrackPiecePattern>& f);
    };

    /// The patterns of one piece at one difficulty.
    struct DifficultyPattern {
        ePatternDifficulty m_Name = ePatternDifficulty::NONE;
        bool m_Foldout = false;
        std::vector<TrackPiecePattern> m_DifficultyPattern;

        /// An unused pattern drawn at random and marked; when all are used the marks are cleared
        /// and any is drawn. Null (and "No Pattern") for an empty list.
        const std::vector<eTileType>* GetRandomAvailablePattern(std::string& patternName);
        void ResetPatternUsed();
        static void DescribeFields(Engine::FieldTable<DifficultyPattern>& f);
    };

    /// The patterns of one track piece, by difficulty.
    struct TracksPattern {
        std::string m_Name;  // the track-piece id
        bool m_Foldout = false;
        std::vector<DifficultyPattern> m_TracksPatterns;
        static void DescribeFields(Engine::FieldTable<TracksPattern>& f);
    };

    /// The catalog keys of one tile type's visuals.
    struct VisualKeys {
        eTileType m_Name = eTileType::NONE;
        bool m_Foldout = false;
        int m_AmountToLoadPerKey = 0;  // instances made in advance per key
        std::vector<std::string> m_TileTypeVisuals;
        static void DescribeFields(Engine::FieldTable<VisualKeys>& f);
    };

    int m_GridWidth = 3;    // the lanes: left, centre, right
    int m_GridHeight = 15;  // rows along a piece
    std::vector<TracksPattern> m_PatternSetup;
    std::vector<VisualKeys> m_Visuals;

    /// A key drawn from the tile type's first visual entry; null without one or with no keys.
    const std::string* GetVisualKey(eTileType tileType) const { return GetVisualKey(m_Visuals, tileType); }
    static const std::string* GetVisualKey(const std::vector<VisualKeys>& visuals, eTileType tileType);
    /// A coin or a power-up (its name holds "POWER_UP"); every other type is an obstacle.
    static bool IsPickup(eTileType tileType);
    /// Whether the number names a tile type.
    static bool IsKnownTileType(eTileType tileType);

    static void DescribeFields(Engine::FieldTable<TileObject>& f);
};

}  // namespace Tamsel::Racing
