/*
 * Replays and reverts the recorded building actions by moving pieces, parking or destroying them,
 * and setting tile terrain. Piece commands share one path: take the piece out of the delete cache
 * or off the grid, restore its transform, then run the placement rules again. Pieces are held by
 * references that read null after destruction, so each operation checks them first. CleanAction
 * ends a command's life and destroys the pieces that are still parked for it.
 */
#include "game/grid/UndoRedoActions.h"

#include "engine/Transform.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing::BuilderMode::UndoRedo {

namespace {

/// Takes a parked object out of the delete cache, when there is a manager.
void UndoRedoBringBackFromDeleteCache(GridObject* gridObject) {
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>())
        manager->UnregisterGridObjectFromDeleteCache(gridObject);
}

// A linear search of the manager's parked list; without a manager or an object the answer is
// false.
bool UndoRedoIsParked(GridObject* gridObject) {
    const GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    if (manager == nullptr || gridObject == nullptr) return false;
    for (const Engine::Ref<GridObject>& parked : manager->DeletedGridObjects())
        if (parked.get() == gridObject) return true;
    return false;
}

/// Destroys a parked object for good: out of the cache, then destroyed by force.
void UndoRedoDestroyParked(GridObject* gridObject) {
    // A command can be cleaned after its undo, when the piece is back on the grid. Such a piece is
    // no longer parked and must survive.
    if (!UndoRedoIsParked(gridObject)) return;
    UndoRedoBringBackFromDeleteCache(gridObject);
    Grids::GridObjectPlacement::TryDestroyGridObject(gridObject, true);
}

/// Puts the object where the info says and runs the placement rules.
void UndoRedoRestorePlacement(const GridObjectPositionInfo& info) {
    GridObject* gridObject = info.GetGridObject();
    if (gridObject == nullptr) return;
    // The transform must be set before the placement rules run, as they work from where the anchor
    // stands.
    info.SetToCachedInfo();
    Grids::GridObjectPlacement::HandleGridObjectPlacement(gridObject);
}

void UndoRedoApplyTerrain(int tileIndex, eTerrainType terrainType) {
    // The grid is looked up on each call instead of being kept in the command, and a missing grid
    // or tile is skipped.
    const Grid* grid = UndoRedoStageGrid();
    if (grid == nullptr) return;
    if (Tile* tile = grid->GetTileFromIndex(tileIndex)) tile->SetTerrainType(terrainType);
}

}  // namespace

Grid* UndoRedoStageGrid() {
    if (GridManager::IsInstanceNull()) return nullptr;
    // Handlers that are gone or have no grid yet are passed over.
    for (const Engine::Ref<GridHandler>& handler : GridManager::Instance()->GridHandlers())
        if (handler && handler->GetGrid() != nullptr) return handler->GetGrid();
    return nullptr;
}

void GridObjectPositionInfo::SetToCachedInfo() const {
    GridObject* gridObject = m_GridObject.get();
    if (gridObject == nullptr) return;
    // The rotation first, then the object is moved so that its grid anchor
    // (the point placement reads) lands on the cached position.
    Engine::Transform* root = gridObject->transform();
    root->setLocalEulerAngles(m_Rotation);
    // With the root at x 10, the anchor at x 12 and a cached x of 5, the root moves by -7 to 3 and
    // the anchor lands on 5. Turning the root swings the anchor around it, so an offset measured
    // before the rotation would be wrong.
    root->setPosition(root->position() + (m_Position - gridObject->GridAnchor()->position()));
}

void DeleteAction::DoAction() {
    // Not forced, unlike the call in UndoRedoDestroyParked: the piece has to remain available for
    // UndoAction.
    if (GridObject* gridObject = m_PreviousPlacement.GetGridObject())
        Grids::GridObjectPlacement::TryDestroyGridObject(gridObject, false);
}

void DeleteAction::UndoAction() {
    GridObject* gridObject = m_PreviousPlacement.GetGridObject();
    if (gridObject == nullptr) return;
    UndoRedoBringBackFromDeleteCache(gridObject);
    UndoRedoRestorePlacement(m_PreviousPlacement);
}

void DeleteAction::CleanAction() {
    UndoRedoDestroyParked(m_PreviousPlacement.GetGridObject());
    m_PreviousPlacement.CleanUp();
}

void MoveAction::DoAction() {
    GridObject* gridObject = m_CurrentPlacement.GetGridObject();
    if (gridObject == nullptr) return;  // a first placement whose undo destroyed the piece
    if (!m_HasPreviousPlacement) UndoRedoBringBackFromDeleteCache(gridObject);
    // The piece leaves the grid while it still stands at its old place, before its transform
    // changes.
    gridObject->DetachFromGrid();
    UndoRedoRestorePlacement(m_CurrentPlacement);
}

void MoveAction::UndoAction() {
    if (GridObject* gridObject = m_CurrentPlacement.GetGridObject()) {
        if (m_HasPreviousPlacement) {
            gridObject->DetachFromGrid();
            UndoRedoRestorePlacement(m_PreviousPlacement);
        } else {
            // A first placement has no earlier spot to return to, so its undo removes the piece
            // for good.
            Grids::GridObjectPlacement::TryDestroyGridObject(gridObject, true);
        }
    }
    // The replaced pieces return after the moved one has left, since they stood where it was
    // placed.
    for (const GridObjectPositionInfo& removed : m_DeletedPlacements) {
        GridObject* piece = removed.GetGridObject();
        if (piece == nullptr) continue;
        UndoRedoBringBackFromDeleteCache(piece);
        UndoRedoRestorePlacement(removed);
    }
}

// Replaced pieces are destroyed if still parked; after an undo they are back on the grid and stay.
// The moved piece itself is just released.
void MoveAction::CleanAction() {
    for (GridObjectPositionInfo& removed : m_DeletedPlacements) {
        UndoRedoDestroyParked(removed.GetGridObject());
        removed.CleanUp();
    }
    m_PreviousPlacement.CleanUp();
    m_CurrentPlacement.CleanUp();
}

void PaintAction::DoAction() {
    // Entries are applied in the order they were painted, so the latest terrain of a tile wins.
    for (const TilePaintInfo& info : m_TilePaintEvents) UndoRedoApplyTerrain(info.TileIndex, info.CurrentTerrain);
}

void PaintAction::UndoAction() {
    for (const TilePaintInfo& info : m_TilePaintEvents) UndoRedoApplyTerrain(info.TileIndex, info.PreviousTerrain);
}

}  // namespace Tamsel::Racing::BuilderMode::UndoRedo
