/*
 * Decides whether a grid object may stand where it is, then attaches it and destroys what it
 * replaces, or sends it to destruction. A drop runs through the bounds check, the rules for its
 * placement style, the attachment and the trim of surplus decorations. The placing steps do not
 * repeat the rules, so the checks must come first. Destruction can lead back into placement,
 * because an indestructible object is put back on the grid instead. The trim's deferral state and
 * scratch list are shared by all calls.
 */
#include "game/grid/GridObjectPlacement.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/math/Vector3Extensions.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectReplacementComponent.h"
#include "game/grid/OverlapDetection.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/rendering/TierManager.h"

namespace Tamsel::Racing::Grids {

namespace {

// The container answers for the object. Without a container the answer is no, so such an occupant
// blocks a placement.
bool IsPlacementDestructible(GridObject* gridObject) {
    GridObject* container = gridObject != nullptr ? gridObject->GetContainerGridObject() : nullptr;
    return container != nullptr && container->Attributes().IsDestructible();
}

Engine::Vector3 PlacementAnchorPosition(GridObject* gridObject) { return gridObject->GridAnchor()->position(); }

/// The decorations found by the last trim; kept to reuse its storage.
std::vector<GridObject*>& PlacementDecorationScratch() {
    static std::vector<GridObject*> s_Decorations;
    return s_Decorations;
}

/// The deferred trims: how many DeferredDecorationClamp live, and whether a
/// placement asked for a trim meanwhile.
struct PlacementDeferredClamp {
    int depth = 0;
    bool pending = false;
};
PlacementDeferredClamp& PlacementDeferredClampState() {
    static PlacementDeferredClamp s_State;
    return s_State;
}

}  // namespace

// Gives null for a point off the grid when it falls back to the single registered handler, unlike
// ClosestGridHandler, whose fallback ignores the bounds.
GridHandler* GridObjectPlacement::GridHandlerAt(Engine::Vector3 position) {
    if (!GridManager::IsInstanceNull()) return GridManager::Instance()->GetGridHandlerFromWorldPosition(position);
    GridHandler* handler = RacingServices::Get<GridHandler>();
    return handler != nullptr && handler->IsPointWithinGridBound(position, true) ? handler : nullptr;
}

GridHandler* GridObjectPlacement::ClosestGridHandler(Engine::Vector3 position) {
    if (!GridManager::IsInstanceNull()) return GridManager::Instance()->GetClosestGridHandler(position);
    return RacingServices::Get<GridHandler>();
}

// The bounds are checked before the rules because the two failures report different deletion
// types. After a false for a real object, its destruction has already been requested, so the
// caller should not go on as if it merely failed to attach.
bool GridObjectPlacement::HandleGridObjectPlacement(GridObject* gridObject) {
    if (gridObject == nullptr) return false;
    if (!IsGridObjectOnGrid(gridObject)) {
        HandleOutOfBoundsPlacement(gridObject);
        return false;
    }
    GridHandler* handler = GridHandlerAt(PlacementAnchorPosition(gridObject));
    if (CanPlaceGridObjectAtCurrentPosition(gridObject, handler)) {
        PlaceGridObjectOnGrid(gridObject, handler);
        // The trim follows the attachment so that the new object is counted.
        ClampAfterPlacement();
        return true;
    }
    HandlePlacementFailure(gridObject);
    return false;
}

// Every footprint cell must lie within the one handler found under the anchor, optional cells
// included. Without a footprint the anchor alone decides.
bool GridObjectPlacement::IsGridObjectOnGrid(GridObject* gridObject) {
    if (gridObject == nullptr) return false;
    const GridHandler* handler = GridHandlerAt(PlacementAnchorPosition(gridObject));
    if (handler == nullptr) return false;
    TrackGrid* footprint = gridObject->GetTrackGrid();
    if (footprint == nullptr) return true;
    for (const Engine::Vector3& cell : footprint->GetAllGridPositions())
        if (!handler->IsPointWithinGridBound(cell, true)) return false;
    return true;
}

bool GridObjectPlacement::CanPlaceGridObjectAtCurrentPosition(GridObject* gridObject, GridHandler* gridHandler) {
    if (gridObject == nullptr) return false;
    switch (gridObject->PlacementStyle()) {
        case GridObject::ePlacementStyle::FREE_FORM:
            return CanPlaceFreeFormObject(gridObject);
        case GridObject::ePlacementStyle::SNAP_TO_GRID:
            return CanSnapGridObjectAtCurrentPosition(gridObject, gridHandler);
        // Refusing this style is what destroys the object: HandleGridObjectPlacement takes the
        // refusal as a failed placement and starts the destruction.
        case GridObject::ePlacementStyle::SELF_DESTRUCT_ON_PLACEMENT:
            break;
    }
    return false;
}

// An object without the overlap component has nothing to block it.
bool GridObjectPlacement::CanPlaceFreeFormObject(GridObject* gridObject) {
    const OverlapDetection* overlap = gridObject->GetGridObjectComponent<OverlapDetection>();
    return overlap == nullptr || !overlap->HasTrackOverlap();
}

bool GridObjectPlacement::CanSnapGridObjectAtCurrentPosition(GridObject* gridObject, GridHandler* gridHandler) {
    TrackGrid* footprint = gridObject->GetTrackGrid();
    if (footprint == nullptr) return true;
    if (gridHandler == nullptr) return false;
    // Copied: the footprint's position list is reused by AreSameTilesTaken.
    const std::size_t cellCount = footprint->GetAllGridPositions().size();
    for (std::size_t k = 0; k < cellCount; ++k) {
        Tile* tile = gridHandler->GetTileFromWorldPosition(footprint->GetAllGridPositions()[k]);
        GridObject* occupant = tile != nullptr ? tile->SnappingGridObject() : nullptr;
        // This test also covers optional cells, which skip the one below. An indestructible
        // occupant on exactly the same tiles refuses the placement; one that shares only some
        // tiles is left to CanSnapToTile, and so matters only at cells that are not optional.
        if (occupant != nullptr && occupant != gridObject && !IsPlacementDestructible(occupant) &&
            AreSameTilesTaken(gridObject, occupant, gridHandler))
            return false;
        if (!Tile::IsOptionalTile(footprint->GetTilePlacementFlag(static_cast<int>(k))) &&
            (tile == nullptr || !CanSnapToTile(gridObject, tile)))
            return false;
    }
    return true;
}

// Checks the given tile and also the flags of the whole footprint, so a four-cell object with no
// optional cells can cost sixteen lookups. Cells without a tile are passed over here; the caller
// refuses them where they are not optional.
bool GridObjectPlacement::CanSnapToTile(GridObject* gridObject, Tile* tile) {
    if (gridObject == nullptr || tile == nullptr) return false;
    GridObject* occupant = tile->SnappingGridObject();
    if (occupant == gridObject) occupant = nullptr;  // the object's own cells do not block it
    bool ok = occupant == nullptr || IsPlacementDestructible(occupant);
    if (TrackGrid* footprint = gridObject->GetTrackGrid()) {
        if (const GridHandler* handler = ClosestGridHandler(PlacementAnchorPosition(gridObject))) {
            const std::vector<Engine::Vector3>& cells = footprint->GetAllGridPositions();
            for (std::size_t k = 0; k < cells.size() && ok; ++k) {
                const Tile* under = handler->GetTileFromWorldPosition(cells[k]);
                if (under == nullptr) continue;
                GridObject* collider = under->ArePlacementFlagsCompatible(
                    footprint->GetTilePlacementFlag(static_cast<int>(k)), gridObject);
                if (collider != nullptr && collider != gridObject) ok = IsPlacementDestructible(collider);
            }
        }
    }
    if (tile->IsLocked() || !ok) return false;
    // Being destructible is asked of the occupant's container, being replaceable of the occupant
    // itself, and an occupied tile needs both.
    return occupant == nullptr || occupant->Attributes().IsReplaceable();
}

void GridObjectPlacement::PlaceGridObjectOnGrid(GridObject* gridObject, GridHandler* gridHandler) {
    if (gridObject == nullptr || gridHandler == nullptr) return;
    Engine::Vector3 point = PlacementAnchorPosition(gridObject);
    // The attaching tile is found from the anchor less the footprint's offset: an anchor at x 10
    // with an offset of 2 looks up the tile at x 8.
    if (TrackGrid* footprint = gridObject->GetTrackGrid()) point = point - footprint->GetGridOffsetFromCenter();
    PlaceGridObjectOnTile(gridObject, gridHandler->GetTileFromWorldPosition(point));
}

void GridObjectPlacement::PlaceGridObjectOnTile(GridObject* gridObject, Tile* tile) {
    if (gridObject == nullptr) return;
    switch (gridObject->PlacementStyle()) {
        case GridObject::ePlacementStyle::FREE_FORM:
            gridObject->AttachFreeform(tile);
            break;
        case GridObject::ePlacementStyle::SNAP_TO_GRID:
            SnapToTile(gridObject, tile);
            break;
        case GridObject::ePlacementStyle::SELF_DESTRUCT_ON_PLACEMENT:
            break;
    }
}

// Clears the cells first and attaches last, so the object does not arrive on tiles still held by
// what it replaces. Without a footprint or a handler only the target tile is cleared.
void GridObjectPlacement::SnapToTile(GridObject* gridObject, Tile* tile) {
    if (gridObject == nullptr || tile == nullptr) return;
    TrackGrid* footprint = gridObject->GetTrackGrid();
    GridHandler* handler = ClosestGridHandler(PlacementAnchorPosition(gridObject));
    if (footprint == nullptr || handler == nullptr) {
        ReplaceGridObject(gridObject, tile);
    } else {
        // Replacing destroys occupants, which may reuse the footprint's list: copy the cells first.
        const std::vector<Engine::Vector3> cells = footprint->GetAllGridPositions();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            Tile* cellTile = handler->GetTileFromWorldPosition(cells[k]);
            if (cellTile == nullptr) continue;
            const Tile::ePlacementFlag flag = footprint->GetTilePlacementFlag(static_cast<int>(k));
            if (!Tile::IsOptionalTile(flag)) ReplaceGridObject(gridObject, cellTile);
            // Asked after the replacement above, so it reports what still collides once a required
            // cell has been cleared.
            GridObject* collider = cellTile->ArePlacementFlagsCompatible(flag, gridObject);
            if (collider == gridObject) collider = nullptr;
            if (collider == nullptr) {
                GridObject* occupant = cellTile->SnappingGridObject();
                // At an optional cell a compatible occupant may stay, unless it takes up the very
                // same tiles.
                if (occupant != nullptr && occupant != gridObject && AreSameTilesTaken(gridObject, occupant, handler))
                    ReplaceGridObject(gridObject, cellTile);
            } else {
                // The event goes out before the destruction, while listeners can still read the
                // object being replaced.
                GridObjectReplacedGameEvent::Dispatch(collider, gridObject);
                TryDestroyGridObject(collider, false);
            }
        }
    }
    gridObject->AttachToTile(tile, false);
}

void GridObjectPlacement::ReplaceGridObject(GridObject* gridObject, Tile* tile) {
    if (tile == nullptr) return;
    GridObject* occupant = tile->SnappingGridObject();
    if (occupant == nullptr || occupant == gridObject) return;
    GridObject* container = occupant->GetContainerGridObject();
    if (container == nullptr) return;
    // Registration has to happen while the container still exists, ahead of the event and the
    // destruction.
    if (auto* replacement = container->GetGridObjectComponent<GridObjectReplacementComponent>())
        replacement->RegisterToGridObjectReplacementHandler();
    GridObjectReplacedGameEvent::Dispatch(container, gridObject);
    TryDestroyGridObject(container, false);
}

// Compares the tiles as sets, whatever the cell order: A, B matches B, A, while A, B against B, C
// fails at C. Cells that resolve to no tile match each other. Different cell counts fail at once.
bool GridObjectPlacement::AreSameTilesTaken(GridObject* first, GridObject* second, GridHandler* gridHandler) {
    if (first == nullptr || second == nullptr || gridHandler == nullptr) return false;
    TrackGrid* firstGrid = first->GetTrackGrid();
    TrackGrid* secondGrid = second->GetTrackGrid();
    if (firstGrid == nullptr || secondGrid == nullptr) return false;
    if (firstGrid->CellCount() != secondGrid->CellCount()) return false;
    // At most a few dozen cells: a fixed buffer keeps the drag step free of allocations.
    constexpr std::size_t kMaxCompared = 64;
    const Tile* firstTiles[kMaxCompared];
    const std::vector<Engine::Vector3>& firstCells = firstGrid->GetAllGridPositions();
    const std::size_t count = std::min(firstCells.size(), kMaxCompared);
    for (std::size_t k = 0; k < count; ++k) firstTiles[k] = gridHandler->GetTileFromWorldPosition(firstCells[k]);
    for (const Engine::Vector3& cell : secondGrid->GetAllGridPositions()) {
        const Tile* tile = gridHandler->GetTileFromWorldPosition(cell);
        bool found = false;
        for (std::size_t k = 0; k < count && !found; ++k) found = firstTiles[k] == tile;
        if (!found) return false;
    }
    return true;
}

// Having the overlap component marks a decoration; one without any tile, such as one not yet
// placed, is not counted.
bool GridObjectPlacement::IsDecorationOnGrid(GridObject* gridObject) {
    return gridObject != nullptr && gridObject->HasGridObjectComponent<OverlapDetection>() &&
           !gridObject->AssociatedTiles().empty();
}

void GridObjectPlacement::ClampAfterPlacement() {
    PlacementDeferredClamp& deferred = PlacementDeferredClampState();
    if (deferred.depth > 0) {
        deferred.pending = true;
        return;
    }
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>())
        ClampMaxDecorations(manager->FreeformGridObjects());
}

GridObjectPlacement::DeferredDecorationClamp::DeferredDecorationClamp() { ++PlacementDeferredClampState().depth; }

// Only the outermost guard trims. With two nested guards and thirty placements, the inner end
// lowers the depth to 1 and returns, and the outer end trims once. Objects placed under a guard
// may therefore be destroyed when it closes.
GridObjectPlacement::DeferredDecorationClamp::~DeferredDecorationClamp() {
    PlacementDeferredClamp& deferred = PlacementDeferredClampState();
    if (--deferred.depth > 0 || !deferred.pending) return;
    // Cleared before the trim, because a guard opened and closed during it would otherwise find
    // the old request and trim again.
    deferred.pending = false;
    ClampAfterPlacement();
}

void GridObjectPlacement::ClampMaxDecorations(const std::vector<Engine::Ref<GridObject>>& freeformGridObjects) {
    // A negative maximum means no limit; zero trims every destructible decoration.
    const int max = TierManager::MaxDecorations();
    // The decorations are some of the free-form objects: no more of those, nothing to trim.
    if (max < 0 || freeformGridObjects.size() <= static_cast<std::size_t>(max)) return;
    std::vector<GridObject*>& decorations = PlacementDecorationScratch();
    decorations.clear();
    for (const auto& ref : freeformGridObjects)
        if (GridObject* gridObject = ref.get(); IsDecorationOnGrid(gridObject)) decorations.push_back(gridObject);
    // The comparison keeps the unsigned subtraction from wrapping when there are fewer decorations
    // than allowed. With a maximum of 50 and 53 decorations the excess is 3, and the first three
    // in list order go.
    const std::size_t excess =
        decorations.size() > static_cast<std::size_t>(max) ? decorations.size() - static_cast<std::size_t>(max) : 0;
    // Deleting unregisters objects from the list walked above: the scratch list holds them.
    for (std::size_t i = 0; i < excess; ++i) TryDestroyGridObject(decorations[i], false);
}

void GridObjectPlacement::HandleOutOfBoundsPlacement(GridObject* gridObject) {
    GridObjectManualDeletionEvent::Dispatch(gridObject,
                                            GridObjectManualDeletionEvent::eManualDeletionType::OUTSIDE_GRID);
    TryPlayDestructionTweener(gridObject);
}

void GridObjectPlacement::HandlePlacementFailure(GridObject* gridObject) {
    GridObjectManualDeletionEvent::Dispatch(gridObject,
                                            GridObjectManualDeletionEvent::eManualDeletionType::LOCKED_GRID_OBJECT);
    TryPlayDestructionTweener(gridObject);
}

// With a manager the object is only queued, but its container leaves the grid now, so its tiles do
// not wait for the actual destruction. Without one it is destroyed at once.
void GridObjectPlacement::TryPlayDestructionTweener(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    if (manager == nullptr) {
        TryDestroyGridObject(gridObject, false);
        return;
    }
    if (GridObject* container = gridObject->GetContainerGridObject()) container->DetachFromGrid();
    manager->RegisterGridObjectToBeDestroyed(gridObject);
    // The first flag is false for a queued object; TryDestroyGridObject sends the event with true
    // when the object really goes.
    GridObjectPreDeletionEvent::Dispatch(gridObject, false, false);
}

// Runs the same checks as HandleGridObjectPlacement, but a refusal leaves the object as it is and
// reports no deletion.
bool GridObjectPlacement::TryPlaceWithoutFailure(GridObject* gridObject) {
    if (!IsGridObjectOnGrid(gridObject)) return false;
    GridHandler* handler = GridHandlerAt(PlacementAnchorPosition(gridObject));
    if (!CanPlaceGridObjectAtCurrentPosition(gridObject, handler)) return false;
    PlaceGridObjectOnGrid(gridObject, handler);
    ClampAfterPlacement();
    return true;
}

// True means the object is gone, parked or about to be destroyed; false means it was null or
// indestructible and stays. Forcing overrides both the indestructible attribute and the delete
// cache.
bool GridObjectPlacement::TryDestroyGridObject(GridObject* gridObject, bool forceDestruction) {
    if (gridObject == nullptr) return false;
    // Deselecting and the deletion event can run code that destroys the object, so this reference
    // is checked after each before the pointer is used again.
    const Engine::Ref<GridObject> alive(gridObject);
    GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    if (gridObject->IsSelected() && manager != nullptr) manager->ForceDeselectGridObject(gridObject, false, true, true);
    if (alive.get() == nullptr) return true;

    if (!gridObject->Attributes().IsDestructible() && !forceDestruction) {
        // Put back where it was last placed. A place it can no longer take
        // would queue it for deletion, which would put it back again, every
        // frame: it tries the grid's middle point once, then stays put.
        ResetToLastKnownPosition(gridObject);
        // The object stays in play, so its touches are unlocked whether or not a place is found.
        gridObject->SetLockTouches(false);
        if (TryPlaceWithoutFailure(gridObject)) return false;
        if (const Grid* grid = RacingServices::Get<Grid>()) {
            gridObject->transform()->setPosition(grid->GridMiddlePoint());
            if (TryPlaceWithoutFailure(gridObject)) return false;
        }
        Debugging::Detamsel::LogWarning(GameConstants::GRID_DETAMSEL_TAG,
                                        "Indestructible grid object " + gridObject->ItemID() +
                                            " could not be put back on the grid; it stays where it is.",
                                        gridObject);
        return false;
    }

    if (gridObject->IsAttachedToGrid()) gridObject->DetachFromGrid();
    const bool park = manager != nullptr && manager->EnableDeletedCache() && !forceDestruction &&
                      GridObjectManager::CanEnterDeleteCache(gridObject);
    GridObjectPreDeletionEvent::Dispatch(gridObject, true, park);
    if (alive.get() == nullptr) return true;
    if (park) {
        manager->RegisterGridObjectToDeleteCache(gridObject);
    } else {
        // The object may have been cleaned up earlier, and this keeps the clean-up from running
        // twice.
        if (!gridObject->HasCleanedUp()) gridObject->CleanUp();
        Engine::Object::Destroy(gridObject->gameObject());
    }
    return true;
}

// A NaN position means there is no place to return to. An indestructible object then goes to the
// grid's middle, or to the default position without a grid, while a destructible one stays where
// it is.
void GridObjectPlacement::ResetToLastKnownPosition(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    Engine::Vector3 position = gridObject->PreviousPlacedPosition();
    if (Vector3Extensions::IsNaN(position) && !gridObject->Attributes().IsDestructible()) {
        const Grid* grid = RacingServices::Get<Grid>();
        position = grid != nullptr ? grid->GridMiddlePoint() : DEFAULT_RESET_POSITION;
    }
    const Engine::Vector3 rotation = gridObject->PreviousPlacedRotation();
    // Rotate takes a difference, not a target: from 30 degrees back to 90 it is given 60. A NaN
    // angle leaves the rotation alone.
    if (!std::isnan(rotation.y)) gridObject->Rotate(rotation.y - gridObject->transform()->localEulerAngles().y, false);
    if (!Vector3Extensions::IsNaN(position)) gridObject->transform()->setPosition(position);
}

// Throws on null, where the other methods return quietly. Passing NaN names no angle and leaves
// the turn to the object's own Rotate.
void GridObjectPlacement::Rotate(GridObject* gridObject) {
    if (gridObject == nullptr) throw ArgumentNullException("gridObject");
    gridObject->Rotate(NAN, true);
}

}  // namespace Tamsel::Racing::Grids
