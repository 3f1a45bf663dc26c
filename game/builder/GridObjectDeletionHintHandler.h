// The builder's deletion hint for the object the player holds.
// Stand-in: the marking passes over the held object's cells and the invalid-colour highlight requests.
// It holds what the selection state machine calls, each counted with the
// last object it was asked for: a pass for the held object on selection and
// rotation, a pass over the objects moved each frame, the reset on
// deselection and the shake, which nothing starts (so no object ever shakes).
// The builder's type registration sets the maker the grid makes it with.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "game/grid/IGridObjectDeletionHintHandler.h"

namespace Tamsel::Racing {

class GridHandler;
class GridObject;

class GridObjectDeletionHintHandler : public IGridObjectDeletionHintHandler {
public:
    /// One pass for the held object; nothing for none.
    void EnableDraggedGridObjectDeletionHint(GridObject* draggedGridObject, GridHandler* /*gridHandler*/,
                                             bool /*cleanUpHighlights*/) override {
        if (draggedGridObject == nullptr) return;
        ++m_HintPasses;
        m_LastHintedGridObject = draggedGridObject;
    }
    /// One pass over the objects moved this frame; nothing for none.
    void ProcessTouchMovedDeletionHints(const std::vector<Engine::Ref<GridObject>>& touchMovedGridObjects,
                                        GridHandler* /*gridHandler*/) override {
        if (!touchMovedGridObjects.empty()) ++m_MovedPasses;
    }
    void ResetAllDeletionHighlights() override {
        ++m_Resets;
        m_LastHintedGridObject = nullptr;
        StopShakeTween();
    }
    void StartShakeTween(GridObject* /*gridObject*/) {}
    void StopShakeTween() override {}
    bool IsGridObjectShakeDeletionHintActive(const GridObject* /*gridObject*/) const override { return false; }
    void CleanUp() override {
        m_LastHintedGridObject = nullptr;
        StopShakeTween();
    }

    int HintPasses() const { return m_HintPasses; }
    int MovedPasses() const { return m_MovedPasses; }
    int Resets() const { return m_Resets; }
    const GridObject* LastHintedGridObject() const { return m_LastHintedGridObject; }

private:
    int m_HintPasses = 0;
    int m_MovedPasses = 0;
    int m_Resets = 0;
    const GridObject* m_LastHintedGridObject = nullptr;  // compared, never dereferenced
};

}  // namespace Tamsel::Racing
