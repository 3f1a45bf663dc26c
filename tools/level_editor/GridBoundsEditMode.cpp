/*
 * Translates between the markers' world positions and the bound columns in the grid data.
 * Initialize reads the saved columns, places the markers and writes the bounds back; later,
 * letting go of a marker only snaps it, and the new columns are stored when SaveBounds runs, as
 * DisableMode does. Neither marker has a fixed side: left and right are worked out from their x at
 * each save.
 */
#include "tools/level_editor/GridBoundsEditMode.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/files/GridDataManager.h"
#include "game/stage/Stage.h"

namespace Tamsel::Racing::LevelEditor {

GridBounds GridBoundsEditMode::BoundsFromMarkers(float firstX, int firstColumn, float secondX, int secondColumn) {
    // Dragging the markers past each other swaps their roles, so the left column stays the one at
    // the smaller x.
    const bool firstIsLeft = firstX <= secondX;
    GridBounds bounds;
    bounds.m_Left = firstIsLeft ? firstColumn : secondColumn;
    bounds.m_Right = firstIsLeft ? secondColumn : firstColumn;
    // The 1 counts both end columns: markers at x 40 over column 12 and at x -30 over column 5
    // give left 5, right 12 and width 8.
    bounds.m_Width = bounds.m_Right - bounds.m_Left + 1;
    return bounds;
}

Engine::Vector3 GridBoundsEditMode::MarkerStart(int boundColumn, float direction) const {
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    const Grid* grid = handler != nullptr ? handler->GetGrid() : nullptr;
    const Engine::Vector3 centre = handler != nullptr ? handler->GetCenterPosition() : Engine::Vector3::zero;
    // The direction matters only here, where no column is saved: -1 starts the marker 95 units to
    // the left of the centre, 1 to the right.
    if (boundColumn == -1) return centre + Engine::Vector3{direction * DEFAULT_MARKER_OFFSET, 0.0f, 0.0f};
    const Tile* tile = grid != nullptr ? grid->GetTileFromIndex(boundColumn + 1) : nullptr;
    if (tile == nullptr) return centre;
    const Engine::Vector3 at = tile->transform()->position();
    // The tile was picked by column alone, so its z is replaced with the grid centre's.
    return {at.x, at.y, centre.z};
}

void GridBoundsEditMode::Initialize() {
    Stage* stage = RacingServices::Get<Stage>();
    const Grids::GridDataManager* data = RacingServices::Get<Grids::GridDataManager>();
    const int left = data != nullptr ? data->LeftOverrideBoundsColumn : -1;
    const int right = data != nullptr ? data->RightOverrideBoundsColumn : -1;
    struct Marker {
        GridObject* object;
        int column;
        float direction;
    };
    for (const Marker& marker : {Marker{m_FirstBoundsSelectorGridObject.get(), left, -1.0f},
                                 Marker{m_SecondBoundsSelectorGridObject.get(), right, 1.0f}}) {
        if (marker.object == nullptr) continue;
        if (stage != nullptr) stage->InitializeGridObject(marker.object, true);
        const Engine::Vector3 start = MarkerStart(marker.column, marker.direction);
        marker.object->transform()->setPosition(start);
        // The last placed position follows the move, here and after a snap, so that both name the
        // same point.
        marker.object->SetPreviousPlacedPosition(start);
    }
    if (GridObjectManager* objects = RacingServices::Get<GridObjectManager>()) {
        objects->RegisterToDeselectedBehaviour(this);
        // Lets CleanUp unregister only after a registration, and only once.
        m_Registered = true;
    }
    SetMarkersShown(false);
    // Has to follow the placing, as it reads the markers' positions. Without saved bounds it
    // replaces the -1 values with the columns under the default positions.
    SaveBounds();
}

void GridBoundsEditMode::CleanUp() {
    GridObjectManager* objects = RacingServices::Get<GridObjectManager>();
    if (objects != nullptr && m_Registered) objects->UnregisterToDeselectedBehaviour(this);
    m_Registered = false;
    for (GridObject* marker : {m_FirstBoundsSelectorGridObject.get(), m_SecondBoundsSelectorGridObject.get()}) {
        if (marker == nullptr) continue;
        // A marker may no longer be registered by now, hence the check; its own CleanUp runs
        // either way.
        if (objects != nullptr && objects->IsRegistered(marker)) objects->UnregisterGridObject(marker);
        marker->CleanUp();
    }
}

void GridBoundsEditMode::EnableMode() { SetMarkersShown(true); }

void GridBoundsEditMode::DisableMode() {
    SetMarkersShown(false);
    SaveBounds();
}

void GridBoundsEditMode::SaveBounds() {
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    Grids::GridDataManager* data = RacingServices::Get<Grids::GridDataManager>();
    const GridObject* first = m_FirstBoundsSelectorGridObject.get();
    const GridObject* second = m_SecondBoundsSelectorGridObject.get();
    // All or nothing: if a service or a marker is absent, the grid data keeps its former values.
    if (handler == nullptr || data == nullptr || first == nullptr || second == nullptr) return;
    const Engine::Vector3 a = first->transform()->position();
    const Engine::Vector3 b = second->transform()->position();
    const GridBounds bounds =
        BoundsFromMarkers(a.x, handler->GetTileCoordinates(a).first, b.x, handler->GetTileCoordinates(b).first);
    data->LeftOverrideBoundsColumn = bounds.m_Left;
    data->RightOverrideBoundsColumn = bounds.m_Right;
    data->OverrideWidth = bounds.m_Width;
}

void GridBoundsEditMode::OnPostProcessGridObjectDeselected(GridObject* gridObject) {
    if (gridObject == nullptr ||
        (gridObject != m_FirstBoundsSelectorGridObject.get() && gridObject != m_SecondBoundsSelectorGridObject.get()))
        return;
    const auto& tiles = gridObject->AssociatedTiles();
    const Tile* tile = tiles.empty() ? nullptr : tiles.front().get();
    // A marker that covers no tile stays where it was let go.
    if (tile == nullptr) return;
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    const float z = handler != nullptr ? handler->GetCenterPosition().z : gridObject->transform()->position().z;
    // Only x comes from the tile: a marker dropped at (41, 3, 20) over a tile at x 40 ends at x
    // 40, y 0 and the grid centre's z.
    const Engine::Vector3 snapped{tile->transform()->position().x, 0.0f, z};
    gridObject->transform()->setPosition(snapped);
    gridObject->SetPreviousPlacedPosition(snapped);
    gridObject->SetLockTouches(false);
}

void GridBoundsEditMode::SetMarkersShown(bool shown) {
    for (GridObject* marker : {m_FirstBoundsSelectorGridObject.get(), m_SecondBoundsSelectorGridObject.get()})
        if (marker != nullptr) marker->gameObject()->SetActive(shown);
}

void GridBoundsEditMode::DescribeFields(Engine::FieldTable<GridBoundsEditMode>& f) {
    f.Field("m_FirstBoundsSelectorGridObject", &GridBoundsEditMode::m_FirstBoundsSelectorGridObject);
    f.Field("m_SecondBoundsSelectorGridObject", &GridBoundsEditMode::m_SecondBoundsSelectorGridObject);
}

}  // namespace Tamsel::Racing::LevelEditor
