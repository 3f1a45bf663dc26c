/*
 * Classifies a grid object by its container, placement style and components, and turns its
 * footprint cells into tile indexes.
 */
#include "game/grid/GridObjectHelper.h"

#include "game/grid/GridHandler.h"
#include "game/grid/TrackGrid.h"

namespace Tamsel::Racing {

bool GridObjectHelper::IsGridObjectGenericTerrainObject(GridObject* gridObject) {
    if (gridObject == nullptr || gridObject->GetContainerGridObject() != gridObject) return false;
    if (gridObject->PlacementStyle() != GridObject::ePlacementStyle::SNAP_TO_GRID) return false;
    if (!gridObject->GetTrackPieceComponents(true, false).empty()) return false;
    // Any component that reports a surface height makes the object terrain; the base class reports
    // none, so no cast to a terrain type is needed.
    for (const auto& component : gridObject->GridObjectComponents())
        if (component.get() != nullptr && component->TerrainSurfaceHeight().has_value()) return true;
    return false;
}

bool GridObjectHelper::IsGridObjectSubCompositeObject(GridObject* gridObject) {
    return gridObject != nullptr && gridObject->GetContainerGridObject() != gridObject;
}

void GridObjectHelper::GetTileIndexes(GridObject* gridObject, std::vector<int>& indexes, const GridHandler* gridHandler,
                                      int indexOffset) {
    if (gridObject == nullptr || gridObject->Attributes().IsOptional()) return;
    TrackGrid* footprint = gridObject->GetTrackGrid();
    if (footprint == nullptr) return;
    for (const Engine::Vector3& cell : footprint->GetAllGridPositions()) {
        // Without a handler each cell counts as off the grid: with an offset of 100, a three-cell
        // footprint then appends 99 three times. Entries already in the list stay.
        const int index = gridHandler != nullptr ? gridHandler->GetTileIndexFromWorldPosition(cell) : -1;
        indexes.push_back(index + indexOffset);
    }
}

}  // namespace Tamsel::Racing
