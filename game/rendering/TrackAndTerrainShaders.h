// The programs of the shaders the grid and the road are drawn with:
// - the grayscale track shader: a track mesh's vertex red is the piece's
//   colour value and its green the offset band; the colour is read from the
//   track colour ramp at (red, band) (without a ramp the grey of the red
//   value), tinted by the main colour;
// - the terrain surface: a lit colour or texture per terrain type;
// - the shared liquid material: each tile finds its slot from the world
//   position under the pixel and the grid published by the grid, and reads
//   its texture offset from the material's "_OffsetU" and "_OffsetV" tables
//   at that slot (one slot per tile, 20 per grid row).
// All three are lit: the renderer shades each face by the scene's directional
// (stage) lights and ambient light.
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class TerrainAndTrackShaders {
public:
    TerrainAndTrackShaders() = delete;

    static constexpr std::string_view GRAYSCALE_TRACK_SHADER = "Rallux/RXStandardGrayscaleTrack";
    static constexpr std::string_view TERRAIN_SURFACE_SHADER = "Rallux/RXTerrainSurface";
    static constexpr std::string_view TERRAIN_LIQUID_SHADER = "Rallux/RXTerrainLiquid";
    /// The track colour ramp: colour values across, offset bands down (first band at the bottom).
    static constexpr std::string_view TRACK_COLOR_RAMP_PROPERTY = "_TrackColorRamp";
    /// How many offset bands the ramp holds (at least 1).
    static constexpr std::string_view OFFSET_BANDS_PROPERTY = "_OffsetBands";
    /// Global vector: the first tile's centre (x, z) and the tile size (x, z) of the grid whose liquid
    /// slots the liquid material reads; the grid publishes it when it lays its tiles out.
    static constexpr std::string_view LIQUID_SLOT_GRID_KEY = "_LiquidSlotGrid";
    /// The shader tag the builder's overlap render sorts by, and its value for track (the overlap camera's).
    static constexpr std::string_view OVERLAP_TAG = "OverlapType";
    static constexpr std::string_view OVERLAP_TRACK = "Track";
    /// Slots per grid row in the offset tables.
    static constexpr int LIQUID_SLOT_COLUMNS = 20;

    /// Registers the three shaders (once is enough; again replaces them).
    static void Register();

    /// The light on a face of layer 0 with this normal: the ambient light plus every directional light
    /// that shines on the layer and faces it, as the renderer lights the three shaders (white, their own
    /// colour, when no directional light shines on the layer).
    static Engine::Color StageLightAt(const Engine::Vector3& worldNormal);
    /// The liquid slot of the tile under a world position on the published grid: its column plus 20 per
    /// row, as the tiles write them (-1 left of or below the grid, or with no grid published).
    static int LiquidSlotAt(const Engine::Vector3& worldPosition);
};

}  // namespace Tamsel::Racing
