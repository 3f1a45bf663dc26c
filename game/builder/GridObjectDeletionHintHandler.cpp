/*
 * Tracks which grid objects the held object would affect, using two lists of weak handles. A pass
 * moves the current marks to the previous list, walks the held object's footprint cells to collect
 * new ones, and finally releases those that were not marked again. A blocking cell replaces the
 * usual marks with the held object itself and switches the hint's highlight to the invalid colour.
 * That colour is withdrawn when a later pass releases the held object, or by a full reset.
 * StartPass, the marking and EndPass must therefore run in this order.
 */
#include "game/builder/GridObjectDeletionHintHandler.h"

#include <algorithm>

#include "engine/render/Shader.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectHelper.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing {

namespace {

constexpr auto kHintRequest = VFXHandler::eHighlightRequestType::GRID_OBJECT_DELETION_HINT;

// Compares resolved pointers, so a handle whose object is gone compares as null.
bool Contains(const std::vector<Engine::Ref<GridObject>>& list, const GridObject* gridObject) {
    return std::any_of(list.begin(), list.end(),
                       [gridObject](const Engine::Ref<GridObject>& g) { return g.get() == gridObject; });
}

/// Neither destroyed nor replaced by a placement over it.
bool IsUnremovable(GridObject* gridObject) {
    // Judged by the container, since the attributes of a part do not decide. An object without a
    // container does not block.
    if (gridObject == nullptr) return false;
    const GridObject* container = gridObject->GetContainerGridObject();
    return container != nullptr && !container->Attributes().IsDestructible() &&
           !container->Attributes().IsReplaceable();
}

/// Each footprint cell of the object with its flag, its tile and what it would collide with there.
template <typename Visit>
void ForEachCell(GridObject* gridObject, const GridHandler* gridHandler, Visit&& visit) {
    // Positions and placement flags share one index, so both must come from the same footprint.
    // The visitor returns false to end the walk early.
    TrackGrid* footprint = gridObject->GetTrackGrid();
    if (footprint == nullptr || gridHandler == nullptr) return;
    const std::vector<Engine::Vector3>& cells = footprint->GetAllGridPositions();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Tile::ePlacementFlag flag = footprint->GetTilePlacementFlag(static_cast<int>(i));
        Tile* tile = gridHandler->GetTileFromWorldPosition(cells[i]);
        // Despite its name the call yields an object, not a yes or no: the one in the way, or null
        // when nothing collides.
        GridObject* colliding = tile != nullptr ? tile->ArePlacementFlagsCompatible(flag, gridObject) : nullptr;
        if (!visit(flag, tile, colliding)) return;
    }
}

}  // namespace

GridObjectDeletionHintHandler::GridObjectDeletionHintHandler() {
    Engine::Shader::SetGlobalFloat(GRAY_SCALE_MULTIPLIER_KEYWORD, GRAY_SCALE_MULTIPLIER);
    Engine::Shader::SetGlobalColor(GRAY_SCALE_COLOR_KEYWORD, GRAY_SCALE_COLOR);
}

bool GridObjectDeletionHintHandler::CanGridObjectTriggerDeletionHint(GridObject* draggedGridObject) {
    const GridObject* container = draggedGridObject != nullptr ? draggedGridObject->GetContainerGridObject() : nullptr;
    return container != nullptr && container->PlacementStyle() == GridObject::ePlacementStyle::SNAP_TO_GRID;
}

void GridObjectDeletionHintHandler::EnableDraggedGridObjectDeletionHint(GridObject* draggedGridObject,
                                                                        GridHandler* gridHandler,
                                                                        bool cleanUpHighlights) {
    // This leaves before StartPass, so an object that cannot trigger the hint keeps the earlier
    // marks as they are. With cleanUpHighlights false the new marks are added to the current list
    // and nothing is released.
    if (!CanGridObjectTriggerDeletionHint(draggedGridObject)) return;
    if (cleanUpHighlights) StartPass();
    MarkPass(draggedGridObject, gridHandler);
    if (cleanUpHighlights) EndPass();
}

void GridObjectDeletionHintHandler::ProcessTouchMovedDeletionHints(
    const std::vector<Engine::Ref<GridObject>>& touchMovedGridObjects, GridHandler* gridHandler) {
    if (touchMovedGridObjects.empty()) return;
    // One pass spans all moved objects. A pass per object would release the marks of the first as
    // soon as the second was handled. If none of them qualifies, the pass still releases all
    // earlier marks.
    StartPass();
    for (const Engine::Ref<GridObject>& moved : touchMovedGridObjects)
        if (CanGridObjectTriggerDeletionHint(moved.get())) MarkPass(moved.get(), gridHandler);
    EndPass();
}

void GridObjectDeletionHintHandler::MarkPass(GridObject* draggedGridObject, GridHandler* gridHandler) {
    // Blocking cells are looked for over the whole footprint first, so a blocked object does not
    // also mark what lies under its other cells.
    if (HandleIndestructibleGridObjects(draggedGridObject, gridHandler)) return;
    ForEachCell(draggedGridObject, gridHandler, [this](Tile::ePlacementFlag flag, Tile* tile, GridObject* colliding) {
        // An optional cell does not claim the object snapped to its tile, but an object that
        // really collides there is still marked.
        if (!Tile::IsOptionalTile(flag) && tile != nullptr) Mark(tile->SnappingGridObject());
        Mark(colliding);
        return true;
    });
}

bool GridObjectDeletionHintHandler::HandleIndestructibleGridObjects(GridObject* draggedGridObject,
                                                                    GridHandler* gridHandler) {
    bool triggered = false;
    ForEachCell(draggedGridObject, gridHandler, [&](Tile::ePlacementFlag flag, Tile* tile, GridObject* colliding) {
        if (tile == nullptr) return true;
        // An optional cell with no collision cannot block, even over a locked tile.
        if (Tile::IsOptionalTile(flag) && colliding == nullptr) return true;
        // The walk stops at the first blocking cell, so a later free cell cannot set the flag back
        // to false.
        triggered = tile->IsLocked() || IsUnremovable(tile->SnappingGridObject()) || IsUnremovable(colliding);
        return !triggered;
    });
    if (!triggered) return false;
    // The held object itself is listed, not its container. Once it stands on a free spot it is
    // missing from the new list, and EndPass gives it the default colour back.
    if (!Contains(m_CurrentDeletionHightlightedGridObjects, draggedGridObject))
        m_CurrentDeletionHightlightedGridObjects.emplace_back(draggedGridObject);
    if (VFXHandler* vfx = RacingServices::Get<VFXHandler>()) vfx->SetHighlightInvalidColour(kHintRequest);
    return true;
}

// Marks the container, so several cells or parts of one object give one entry. Null and generic
// terrain are ignored, which lets callers pass on whatever a tile returns.
void GridObjectDeletionHintHandler::Mark(GridObject* gridObject) {
    GridObject* container = gridObject != nullptr ? gridObject->GetContainerGridObject() : nullptr;
    if (container == nullptr || GridObjectHelper::IsGridObjectGenericTerrainObject(container)) return;
    if (!Contains(m_CurrentDeletionHightlightedGridObjects, container))
        m_CurrentDeletionHightlightedGridObjects.emplace_back(container);
}

void GridObjectDeletionHintHandler::Unmark(GridObject* gridObject) {
    GridObject* container = gridObject != nullptr ? gridObject->GetContainerGridObject() : nullptr;
    if (container != nullptr && container->IsSelected())
        if (VFXHandler* vfx = RacingServices::Get<VFXHandler>())
            vfx->SetHighlightDefaultColour(kHintRequest, container);
    if (IsGridObjectShakeDeletionHintActive(gridObject)) StopShakeTween();
}

void GridObjectDeletionHintHandler::StartPass() {
    // The previous list is overwritten, so a pass begun before the last one ended would lose marks
    // still waiting for release.
    m_PreviousDeletionHighlightedGridObjects = m_CurrentDeletionHightlightedGridObjects;
    m_CurrentDeletionHightlightedGridObjects.clear();
}

void GridObjectDeletionHintHandler::EndPass() {
    // Only marks that were not renewed remain to be released. With a tree and a cone marked before
    // and the cone and a ramp now, just the tree is unmarked.
    std::erase_if(m_PreviousDeletionHighlightedGridObjects, [this](const Engine::Ref<GridObject>& g) {
        return Contains(m_CurrentDeletionHightlightedGridObjects, g.get());
    });
    for (const Engine::Ref<GridObject>& outdated : m_PreviousDeletionHighlightedGridObjects) Unmark(outdated.get());
    m_PreviousDeletionHighlightedGridObjects.clear();
}

void GridObjectDeletionHintHandler::ResetAllDeletionHighlights() {
    for (const Engine::Ref<GridObject>& marked : m_CurrentDeletionHightlightedGridObjects) Unmark(marked.get());
    m_CurrentDeletionHightlightedGridObjects.clear();
    m_PreviousDeletionHighlightedGridObjects.clear();
    StopShakeTween();
    if (VFXHandler* vfx = RacingServices::Get<VFXHandler>()) vfx->SetHighlightDefaultColour(kHintRequest, nullptr);
}

// Drops the lists without touching the highlight colour, unlike ResetAllDeletionHighlights.
void GridObjectDeletionHintHandler::CleanUp() {
    m_CurrentDeletionHightlightedGridObjects.clear();
    m_PreviousDeletionHighlightedGridObjects.clear();
    StopShakeTween();
}

}  // namespace Tamsel::Racing
