// A deselect behaviour: something that may take a dragged grid object when
// it is let go (the trash tray, the garbage zone, the camera, a tutorial)
// instead of the placement rules. The selection state machine calls every
// registered behaviour in the order of their priorities.
#pragma once

#include <string_view>

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

class GridObject;

#define RACING_GRID_OBJECT_TOUCH_PRIORITIES(X) \
    X(GARBAGE_ZONE_UI, 0)                      \
    X(GARBAGE_ZONE_GRID, 1) X(FTUX, 2) X(UI, 3) X(CAMERA, 4) X(GHOSTING, 5) X(RACE_VALIDATION, 6) X(NONE, 7)
ENGINE_ENUM(eGridObjectTouchPriority, int, RACING_GRID_OBJECT_TOUCH_PRIORITIES)

class IGridObjectTouchBehaviour {
public:
    virtual ~IGridObjectTouchBehaviour() = default;

    /// The place in the deselect chain; one behaviour per value but `NONE`.
    virtual eGridObjectTouchPriority Priority() const = 0;
    /// The object was let go; `interceptingTouchBehaviour` is the first
    /// behaviour that took it so far, or null. True: this behaviour takes it.
    virtual bool OnGridObjectDeselected(GridObject* gridObject,
                                        IGridObjectTouchBehaviour* interceptingTouchBehaviour) = 0;
    /// After the object's deselection (placed or taken).
    virtual void OnPostProcessGridObjectDeselected(GridObject* /*gridObject*/) {}
    /// The name logs give the behaviour.
    virtual std::string_view BehaviourName() const { return "IGridObjectTouchBehaviour"; }
};

}  // namespace Tamsel::Racing
