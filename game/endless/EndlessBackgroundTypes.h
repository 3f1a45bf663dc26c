// The biomes of the endless runner and the kinds of background tile its
// roadside patterns are drawn in.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

#define RALLUX_ENDLESS_BIOME(X) X(NONE, 0) X(CITY, 1) X(JUNGLE, 2) X(OCEAN, 3)
ENGINE_ENUM(eBiome, int, RALLUX_ENDLESS_BIOME)

// clang-format off
#define RALLUX_ENDLESS_BACKGROUND_TILE(X) \
    X(NONE, 0) \
    X(BASE_TILE, 1) \
    X(BUILDING_1X1, 2) \
    X(BUILDING_2X1, 3) \
    X(BUILDING_2X2, 4) \
    X(FUELSTOP_1X3, 5) \
    X(AQUARIUM_3X3, 6) \
    X(POLICE_STATION_3X3, 7) \
    X(BUILDING_REVERSE_2X2, 8) \
    X(TROPICALSSHAPE_RIGHT_2X2, 9) \
    X(BRIDGE_2X1, 10) \
    X(WATERCANAL_2X1, 11) \
    X(FIRESTATION_OCEAN_2x2, 12) \
    X(SHARK_OCEAN_SSHAPE, 13) \
    X(OCTOPUS_OCEAN_SSHAPE, 14)
// clang-format on
ENGINE_ENUM(eBackgroundTileType, int, RALLUX_ENDLESS_BACKGROUND_TILE)

}  // namespace Tamsel::Racing
