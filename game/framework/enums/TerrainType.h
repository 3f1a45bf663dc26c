// The terrain of one grid tile. The values are written into track files and
// banded by height: a terrain's height level is its value divided by
// NUM_TERRAINS_PER_HEIGHT (level 0 the liquids, level 2 the ground; level 1
// is the crater level of the terrain visual and has no terrain of its own).
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

// clang-format off
#define RACING_TILE_TERRAIN_TYPES(X)                                                                              \
    X(SWAMP, 0)                                                                                                   \
    X(MUD, 1) X(ACID, 2) X(LAVA, 3) X(ICE, 4) X(ASPHALT, 20) X(GRASS, 21) X(SAND, 22) X(SNOW, 23) X(PAVEMENT, 24) \
        X(ROCKY, 25) X(DIRT, 26) X(WHITE_ROCK, 27)
// clang-format on
ENGINE_ENUM(eTerrainType, int, RACING_TILE_TERRAIN_TYPES)

/// Terrain values per height level.
inline constexpr int NUM_TERRAINS_PER_HEIGHT = 10;

}  // namespace Tamsel::Racing
