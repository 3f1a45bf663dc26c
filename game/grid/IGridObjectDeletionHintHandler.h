// What the selection state machine asks of the builder's deletion hint for
// the object the player holds: a pass for the held object when it is picked
// up or turned, a pass over the objects moved each frame, the reset when it
// is put down, the clean-up, and whether (and when to stop) the shake that
// marks an object about to go. The machine makes its handler through the
// maker the builder sets when it registers its types; without one it makes
// none and nothing is hinted.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace Tamsel::Racing {

class GridHandler;
class GridObject;

class IGridObjectDeletionHintHandler {
public:
    using Maker = std::function<std::unique_ptr<IGridObjectDeletionHintHandler>()>;

    virtual ~IGridObjectDeletionHintHandler() = default;

    /// One pass for the held object; nothing for none.
    virtual void EnableDraggedGridObjectDeletionHint(GridObject* draggedGridObject, GridHandler* gridHandler,
                                                     bool cleanUpHighlights) = 0;
    /// One pass over the objects moved this frame; nothing for none.
    virtual void ProcessTouchMovedDeletionHints(const std::vector<Engine::Ref<GridObject>>& touchMovedGridObjects,
                                                GridHandler* gridHandler) = 0;
    virtual void ResetAllDeletionHighlights() = 0;
    virtual void StopShakeTween() = 0;
    virtual bool IsGridObjectShakeDeletionHintActive(const GridObject* gridObject) const = 0;
    virtual void CleanUp() = 0;

    /// The maker the selection state machine uses (empty until the builder sets it).
    static Maker& HandlerMaker() {
        static Maker s_Maker;
        return s_Maker;
    }
};

}  // namespace Tamsel::Racing
