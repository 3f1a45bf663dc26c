// The rules by which a grid object that was dropped, loaded or restored is
// put on the grid or removed: whether it lies on a grid, whether it may snap
// or sit where it stands, which occupants it replaces, what happens when it
// cannot stay, and how an object is deleted. TryDestroyGridObject is the only
// way the game deletes a grid object.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class GridHandler;
class GridObject;
class Tile;

}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids {

class GridObjectPlacement {
public:
    GridObjectPlacement() = delete;

    /// Where a never-placed indestructible object goes when the scene has no grid.
    static constexpr Engine::Vector3 DEFAULT_RESET_POSITION{7.5f, 1.0f, 7.5f};

    /// Places the object where it stands, or fails it (deleted with a shrink,
    /// or put back when indestructible). True when placed.
    static bool HandleGridObjectPlacement(GridObject* gridObject);
    /// A grid lies under the anchor and every footprint cell is inside it.
    static bool IsGridObjectOnGrid(GridObject* gridObject);
    static bool CanPlaceGridObjectAtCurrentPosition(GridObject* gridObject, GridHandler* gridHandler);
    static bool CanSnapGridObjectAtCurrentPosition(GridObject* gridObject, GridHandler* gridHandler);
    static bool CanSnapToTile(GridObject* gridObject, Tile* tile);
    static bool CanPlaceFreeFormObject(GridObject* gridObject);
    static void PlaceGridObjectOnGrid(GridObject* gridObject, GridHandler* gridHandler);
    static void PlaceGridObjectOnTile(GridObject* gridObject, Tile* tile);
    static void SnapToTile(GridObject* gridObject, Tile* tile);
    /// Removes the occupant of the tile (handing over its replacement records).
    static void ReplaceGridObject(GridObject* gridObject, Tile* tile);
    /// Both footprints cover the same tiles.
    static bool AreSameTilesTaken(GridObject* first, GridObject* second, GridHandler* gridHandler);
    /// Deletes the oldest decorations beyond the tier's maximum.
    static void ClampMaxDecorations(const std::vector<Engine::Ref<GridObject>>& freeformGridObjects);
    /// While one lives, placements leave the decoration trim to its end,
    /// which trims once: a track's load places every object in one go, and
    /// a trim after each placement would walk the decorations every time.
    class DeferredDecorationClamp {
    public:
        DeferredDecorationClamp();
        ~DeferredDecorationClamp();
        DeferredDecorationClamp(const DeferredDecorationClamp&) = delete;
        DeferredDecorationClamp& operator=(const DeferredDecorationClamp&) = delete;
    };
    static bool IsDecorationOnGrid(GridObject* gridObject);
    static void HandlePlacementFailure(GridObject* gridObject);
    static void HandleOutOfBoundsPlacement(GridObject* gridObject);
    /// Queues the deletion with its shrink (at once without a manager).
    static void TryPlayDestructionTweener(GridObject* gridObject);
    /// Deletes the object: parked in the delete cache, or cleaned up and
    /// destroyed. An indestructible object is put back instead unless forced;
    /// false then (and for null).
    static bool TryDestroyGridObject(GridObject* gridObject, bool forceDestruction);
    /// Back to the last placed position and rotation (the grid's middle point
    /// for a never-placed indestructible object).
    static void ResetToLastKnownPosition(GridObject* gridObject);
    /// The builder's rotate button: the style's default step, with effects.
    /// A null object throws ArgumentNullException.
    static void Rotate(GridObject* gridObject);

    /// The grid handler whose bounds hold the point, or null.
    static GridHandler* GridHandlerAt(Engine::Vector3 position);
    /// The grid handler closest to the point, or null without any.
    static GridHandler* ClosestGridHandler(Engine::Vector3 position);

private:
    /// The decoration trim after a placement (deferred while a
    /// DeferredDecorationClamp lives).
    static void ClampAfterPlacement();
    /// Places an indestructible object put back by a deletion, without the
    /// failure handling, so that a place it cannot take does not queue it again.
    static bool TryPlaceWithoutFailure(GridObject* gridObject);
};

}  // namespace Tamsel::Racing::Grids
