/*
 * Finds the tile under each grid object's centre by asking the grid handler responsible for that
 * position, and keeps the results until the next gathering.
 */
#include "game/grid/components/TileVisualizer.h"

#include "framework/core/Exceptions.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing::Grids {

void TileVisualizer::GatherTiles(const std::vector<GridObject*>* gridObjects) {
    if (gridObjects == nullptr) throw ArgumentNullException("gridObjects");
    // Clearing comes after the null check, so a call that throws leaves the earlier tiles in
    // place.
    m_Tiles.clear();
    for (GridObject* gridObject : *gridObjects) {
        if (gridObject == nullptr) continue;
        const Engine::Vector3 centre = gridObject->GetCenterPosition();
        GridHandler* handler =
            GridManager::IsInstanceNull() ? nullptr : GridManager::Instance()->GetGridHandlerFromWorldPosition(centre);
        // The registered handler steps in when there is no manager or the manager knows no handler
        // for the position.
        if (handler == nullptr) handler = RacingServices::Get<GridHandler>();
        if (handler == nullptr) continue;
        // Objects whose centres share a tile add it once each; a centre outside the tiles adds
        // nothing.
        if (Tile* tile = handler->GetTileFromWorldPosition(centre)) m_Tiles.emplace_back(tile);
    }
}

}  // namespace Tamsel::Racing::Grids
