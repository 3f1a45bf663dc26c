// The scene service that fixes the grid's size before the tiles are made
// (initialization priority 2): it reads the stage's track table and the
// stage grid-size asset "DataAssets/StageGridSize", scales the reference
// tile by the asset's tile-size multiplier and sets the grid's width, depth
// and height in tiles. A cropped map (a puzzle) carries its bounds in the
// track table; with LoadCustomGridSize on, the grid is only that wide. Bounds
// that are no columns of the default grid are logged and ignored, so no
// track file makes a grid larger than the default.
#pragma once

#include <memory>
#include <string_view>

#include "framework/core/json/JsonValue.h"
#include "game/framework/services/IRacingService.h"
#include "game/rendering/StageGridSizeDataAsset.h"

namespace Tamsel::Racing::Grids {

class GridDataManager : public IRacingService {
public:
    static constexpr std::string_view STAGE_GRID_SIZE_PATH = "DataAssets/StageGridSize";
    static constexpr std::string_view LOG_TAG = "GridDataManager";

    GridDataManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridSizeDataManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::GridSizeDataManager; }
    /// Reads the grid-size asset and the track table, reads the bounds and sizes the grid.
    void Initialize() override;
    /// Forgets the track table and the asset; the bounds and the override flag stay.
    void CleanUp() override;

    /// The scene uses the cropped width of its map (puzzles, and races from a puzzle).
    bool LoadCustomGridSize = false;
    int OverrideWidth = -1;
    int LeftOverrideBoundsColumn = -1;
    int RightOverrideBoundsColumn = -1;
    /// The stage's track table, or null (a new track).
    Json::JsonObjectPtr GridSaveData;

    float TileSizeMultiplier() const;
    StageGridSizeDataAsset::GridSize DefaultGridSize() const;
    /// The default grid's width in tiles (width / multiplier, rounded down).
    int DefaultWidthInTiles() const;
    /// Tiles of the map are renumbered into the cropped grid.
    bool IsCropping() const { return LoadCustomGridSize && OverrideWidth != -1; }

    /// Reads "GridBoundsData" of a track table into the three bounds (checked
    /// against the default grid; anything else leaves them unset).
    void ReadBounds(const Json::JsonObject& table);
    /// The grid-size asset used (tests and tools may set one before Initialize).
    void SetGridSizeAsset(std::shared_ptr<StageGridSizeDataAsset> asset) { m_GridSizeAsset = std::move(asset); }

private:
    void SetGridSize();

    std::shared_ptr<StageGridSizeDataAsset> m_GridSizeAsset;
};

}  // namespace Tamsel::Racing::Grids

namespace Tamsel::Racing {
using Grids::GridDataManager;
}  // namespace Tamsel::Racing
