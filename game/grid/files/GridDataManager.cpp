/*
 * Decides which track data the stage uses and sizes the grid for it. Initialize loads the size
 * asset, picks the track table, reads its crop bounds and then writes the dimensions into the
 * grid, each step relying on the ones before. The asset measures width and depth in units while
 * the grid counts tiles, and TileSizeMultiplier converts between the two. The override members use
 * -1 for "no crop".
 */
#include "game/grid/files/GridDataManager.h"

#include <cmath>
#include <optional>

#include "engine/content/Content.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/grid/files/IGridStage.h"

namespace Tamsel::Racing::Grids {

using Debugging::Detamsel;

namespace {

/// A whole number of a bounds member: nearest, halves to even; nothing for
/// anything that is not a finite number in the int range.
std::optional<int> GridBoundsWholeNumber(const Json::JsonValue& value) {
    double number = 0.0;
    if (const double* d = value.TryNumber())
        number = *d;
    else if (const std::int64_t* n = value.TryInteger())
        number = static_cast<double>(*n);
    else
        return std::nullopt;
    // The limit lies below the largest int, about 2.1e9, so the cast below cannot overflow; the
    // finite check keeps out NaN, which the comparison alone would let through.
    if (!std::isfinite(number) || std::fabs(number) > 1.0e9) return std::nullopt;
    return static_cast<int>(std::nearbyint(number));
}

}  // namespace

void GridDataManager::Initialize() {
    // An asset that is already set is kept. It has to be there before ReadBounds, which checks the
    // bounds against the default width.
    if (!m_GridSizeAsset) m_GridSizeAsset = Engine::Content::LoadAsset<StageGridSizeDataAsset>(STAGE_GRID_SIZE_PATH);
    if (!m_GridSizeAsset)
        Detamsel::LogErrorFormat(LOG_TAG, "The grid-size asset {0} is missing; the grid keeps its own size.",
                                 STAGE_GRID_SIZE_PATH);
    const IGridStage* stage = RacingServices::Get<IGridStage>();
    // A custom map held by the stage goes before the stage's own track; without a stage there is
    // no track data at all.
    if (stage != nullptr && stage->GridCustomMap())
        GridSaveData = stage->GridCustomMap();
    else if (stage != nullptr)
        GridSaveData = GridSaveLoadHandler::LoadGridData(stage->GridStageId());
    else
        GridSaveData = nullptr;
    if (GridSaveData) ReadBounds(*GridSaveData);
    SetGridSize();
}

void GridDataManager::CleanUp() {
    GridSaveData = nullptr;
    m_GridSizeAsset = nullptr;
}

float GridDataManager::TileSizeMultiplier() const {
    const float multiplier = m_GridSizeAsset ? m_GridSizeAsset->TileSizeMultiplier() : 1.0f;
    // Callers divide by this value, so zero, a negative or a non-finite multiplier is replaced by
    // 1.
    return std::isfinite(multiplier) && multiplier > 0.0f ? multiplier : 1.0f;
}

StageGridSizeDataAsset::GridSize GridDataManager::DefaultGridSize() const {
    return m_GridSizeAsset ? m_GridSizeAsset->DefaultGridSize() : StageGridSizeDataAsset::GridSize{};
}

int GridDataManager::DefaultWidthInTiles() const {
    // Rounding down counts only whole columns: a width of 41 at a multiplier of 2 gives 20.
    return static_cast<int>(std::floor(static_cast<float>(DefaultGridSize().m_GridWidth) / TileSizeMultiplier()));
}

void GridDataManager::ReadBounds(const Json::JsonObject& table) {
    const Json::JsonValue* boundsValue = table.Find(GridSaveLoadHandler::GRID_BOUNDS_KEY);
    const Json::JsonObject* bounds = boundsValue != nullptr ? boundsValue->TryObject() : nullptr;
    if (bounds == nullptr) return;
    int width = -1, left = -1, right = -1;
    bool valid = true;
    auto read = [&](std::string_view key, int& out) {
        const Json::JsonValue* value = bounds->Find(key);
        // An absent key leaves -1 and is no error by itself; the checks below accept it only when
        // all three values are -1.
        if (value == nullptr) return;
        const std::optional<int> number = GridBoundsWholeNumber(*value);
        if (number)
            out = *number;
        else
            valid = false;
    };
    read(GridSaveLoadHandler::GRID_SIZE_WIDTH_KEY, width);
    read(GridSaveLoadHandler::GRID_SIZE_LEFT_BOUNDS_KEY, left);
    read(GridSaveLoadHandler::GRID_SIZE_RIGHT_BOUNDS_KEY, right);
    const int columns = DefaultWidthInTiles();
    const bool unset = width == -1 && left == -1 && right == -1;
    // Columns count from 0 and both ends belong to the crop. With 20 columns, width 5 from 3 to 7
    // passes as 7 - 3 + 1 = 5, while 3 to 8 spans six columns and is refused.
    const bool cropped =
        width >= 1 && width <= columns && left >= 0 && right >= left && right < columns && right - left + 1 == width;
    if (!valid || (!unset && !cropped)) {
        Detamsel::LogErrorFormat(LOG_TAG,
                                 "The grid bounds of the track (width {0}, columns {1} to {2}) are no columns of the "
                                 "default grid of {3}; they are ignored.",
                                 width, left, right, columns);
        // The three values are dropped together, so a partly valid crop never reaches the grid or
        // the objects shifted by it.
        width = left = right = -1;
    }
    OverrideWidth = width;
    LeftOverrideBoundsColumn = left;
    RightOverrideBoundsColumn = right;
}

void GridDataManager::SetGridSize() {
    if (!m_GridSizeAsset) return;
    GridHandler* handler = RacingServices::Get<GridHandler>();
    // The grid held by the handler goes before the one registered as a service.
    Grid* grid = handler != nullptr && handler->GetGrid() != nullptr ? handler->GetGrid() : RacingServices::Get<Grid>();
    if (grid == nullptr) return;
    const float multiplier = TileSizeMultiplier();
    grid->InitializeTileSize(multiplier);
    StageGridSizeDataAsset::GridSize size = DefaultGridSize();
    // The override is a count of tiles, so it is turned into units here to match the asset's width
    // and divided back below. Without LoadCustomGridSize the bounds are still read, but the
    // default width stays.
    if (LoadCustomGridSize && OverrideWidth != -1)
        size.m_GridWidth = static_cast<int>(multiplier * static_cast<float>(OverrideWidth));
    Grid::GridAttributes& attributes = grid->Attributes();
    // Rounding up makes good the fraction cut off above: 3 tiles at a multiplier of 1.5 give 4.5,
    // cut to 4, and 4 / 1.5 = 2.67 rounds back up to 3.
    attributes.m_GridWidth = static_cast<int>(std::ceil(static_cast<float>(size.m_GridWidth) / multiplier));
    attributes.m_GridDepth = static_cast<int>(std::ceil(static_cast<float>(size.m_GridDepth) / multiplier));
    // Height is copied as it is; the multiplier applies to width and depth only.
    attributes.m_GridHeight = size.m_GridHeight;
}

}  // namespace Tamsel::Racing::Grids
