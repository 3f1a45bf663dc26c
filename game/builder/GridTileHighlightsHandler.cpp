/*
 * Tints tiles through a material copy held per named group, and puts their original material back
 * when the highlight ends. Each show first undoes the previous footprint, so the selected list
 * describes just the latest call. The derived handler adds a second group for locked tiles: it
 * paints them before running the base pass, and keeps its own list and flag so that the scan is
 * not repeated until a stop. Both passes stay idle until the game has started.
 */
#include "game/builder/GridTileHighlightsHandler.h"

#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"

namespace Tamsel::Racing {

void GridTileHighlightsHandler::SetTileColor(Tile* tile, Engine::Color color, std::string_view materialGroupID) {
    if (tile == nullptr) return;
    if (const std::shared_ptr<Engine::Material> copy = tile->GetSharedMaterialCopy(std::string(materialGroupID)))
        copy->SetColor("_Color", color);
}

void GridTileHighlightsHandler::ClearTileHighlights(std::vector<Tile*>& tiles, std::string_view groupMaterialId) {
    // The tiles let go of the group's copy before the duplicator deletes it. The list is emptied
    // last, so a second call has nothing to revert.
    for (Tile* tile : tiles) tile->RevertToOriginalMaterial();
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
        duplicator->DeleteGroupMaterial(groupMaterialId);
    tiles.clear();
}

void GridTileHighlightsHandler::ShowTileHighlights(GridObject* gridObject) {
    if (!m_HasGameStarted) return;
    // Clearing comes before the null checks, so a null object or a missing grid leaves no old
    // footprint behind.
    ClearTileHighlights(m_SelectedTiles, SELECTED_MATERIAL_GROUP_ID);
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    if (gridObject == nullptr || grid == nullptr) return;
    TrackGrid* footprint = gridObject->GetTrackGrid();
    const Engine::Transform* anchor = gridObject->GridAnchor();
    Engine::Vector3 centre = anchor != nullptr ? anchor->position() : gridObject->transform()->position();
    if (footprint != nullptr) centre -= footprint->GetGridOffsetFromCenter();
    Tile* under = grid->GetTileFromWorldPosition(centre);
    if (under == nullptr) return;
    // Snapped onto the tile for the look-up only, then put back.
    const Engine::Vector3 position = gridObject->transform()->position();
    gridObject->AttachToTile(under, true);
    if (footprint != nullptr) {
        for (const Engine::Vector3& cell : footprint->GetAllGridPositions()) {
            Tile* tile = grid->GetTileFromWorldPosition(cell);
            // The locked pass runs before this one, so a tile it has painted already carries a
            // group and keeps its red.
            if (tile != nullptr && tile->CurrentTileGroupId().empty()) m_SelectedTiles.push_back(tile);
        }
    }
    gridObject->transform()->setPosition(position);
    for (Tile* tile : m_SelectedTiles) SetTileColor(tile, SELECTED_COLOR, SELECTED_MATERIAL_GROUP_ID);
}

void GridTileHighlightsHandler::StopTileHighlights() {
    ClearTileHighlights(m_SelectedTiles, SELECTED_MATERIAL_GROUP_ID);
}

void LockedTileHighlightsHandler::ShowTileHighlights(GridObject* gridObject) {
    if (!m_HasGameStarted) return;
    if (!m_IsLockedTileHighlightShown) {
        const GridHandler* grid = RacingServices::Get<GridHandler>();
        const Racing::Grid* tiles = grid != nullptr ? grid->GetGrid() : nullptr;
        if (tiles != nullptr) {
            for (const Engine::Ref<Tile>& ref : tiles->Tiles()) {
                Tile* tile = ref.get();
                if (tile == nullptr) continue;
                const GridObject* occupant = tile->SnappingGridObject();
                const Grids::GridObjectTouchHandler* touch = occupant != nullptr ? occupant->TouchHandler() : nullptr;
                // A tile counts when it is locked itself or when its occupant's touches are
                // locked. An unlocked tile with no occupant, or whose occupant has no touch
                // handler, is passed over.
                if (!tile->IsLocked() && (touch == nullptr || !touch->IsLocked())) continue;
                SetTileColor(tile, LOCKED_MATERIAL_COLOR, LOCKED_MATERIAL_GROUP_ID);
                m_LockedHighlightedTiles.push_back(tile);
            }
        }
    }
    m_IsLockedTileHighlightShown = true;
    GridTileHighlightsHandler::ShowTileHighlights(gridObject);
}

void LockedTileHighlightsHandler::StopTileHighlights() {
    // Both groups are cleared separately, each with its own list. Lowering the flag lets the next
    // show scan the grid again and pick up locks that changed meanwhile.
    GridTileHighlightsHandler::StopTileHighlights();
    ClearTileHighlights(m_LockedHighlightedTiles, LOCKED_MATERIAL_GROUP_ID);
    m_IsLockedTileHighlightShown = false;
}

}  // namespace Tamsel::Racing
