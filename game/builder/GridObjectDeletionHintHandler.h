// The builder's deletion hint for the object the player holds: while it
// stands where it cannot be placed (over a locked tile, or over an object
// that can neither be destroyed nor replaced) its selection highlight takes
// the invalid colour; otherwise the objects it would replace are marked,
// pass after pass, and those no longer under it are let go. A pass runs when
// the object is picked up or turned and on every frame it moved; putting it
// down resets everything. The deletion shake is never started, so no object
// ever shakes. The builder's type registration sets the maker the grid makes
// it with.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "game/grid/IGridObjectDeletionHintHandler.h"

namespace Tamsel::Racing {

class GridHandler;
class GridObject;

class GridObjectDeletionHintHandler : public IGridObjectDeletionHintHandler {
public:
    static constexpr float GRAY_SCALE_MULTIPLIER = 2.5f;
    static constexpr Engine::Color GRAY_SCALE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr std::string_view GRAY_SCALE_MULTIPLIER_KEYWORD = "_GrayScaleMultiplier";
    static constexpr std::string_view GRAY_SCALE_COLOR_KEYWORD = "_GrayScaleColor";

    /// Sets the two global shader values the grey look reads.
    GridObjectDeletionHintHandler();

    /// One pass for the held object; nothing for none, or for an object not snapped to the grid.
    void EnableDraggedGridObjectDeletionHint(GridObject* draggedGridObject, GridHandler* gridHandler,
                                             bool cleanUpHighlights) override;
    /// One pass over the objects moved this frame; nothing for none.
    void ProcessTouchMovedDeletionHints(const std::vector<Engine::Ref<GridObject>>& touchMovedGridObjects,
                                        GridHandler* gridHandler) override;
    /// Every mark dropped and the invalid colour withdrawn.
    void ResetAllDeletionHighlights() override;
    void StartShakeTween(GridObject* /*gridObject*/) {}
    void StopShakeTween() override { m_ShakingGridObject = nullptr; }
    bool IsGridObjectShakeDeletionHintActive(const GridObject* gridObject) const override {
        return gridObject != nullptr && gridObject == m_ShakingGridObject.get();
    }
    void CleanUp() override;

    /// The object exists and its container is snapped to the grid.
    static bool CanGridObjectTriggerDeletionHint(GridObject* draggedGridObject);
    /// The objects marked by the current pass.
    const std::vector<Engine::Ref<GridObject>>& CurrentDeletionHighlightedGridObjects() const {
        return m_CurrentDeletionHightlightedGridObjects;
    }

private:
    void StartPass();
    void EndPass();
    /// Marks the held object alone when one of its cells may not be placed; true then.
    bool HandleIndestructibleGridObjects(GridObject* draggedGridObject, GridHandler* gridHandler);
    void MarkPass(GridObject* draggedGridObject, GridHandler* gridHandler);
    void Mark(GridObject* gridObject);
    void Unmark(GridObject* gridObject);

    std::vector<Engine::Ref<GridObject>> m_CurrentDeletionHightlightedGridObjects;
    std::vector<Engine::Ref<GridObject>> m_PreviousDeletionHighlightedGridObjects;
    Engine::Ref<GridObject> m_ShakingGridObject;  // nothing starts a shake, so it stays empty
};

}  // namespace Tamsel::Racing
