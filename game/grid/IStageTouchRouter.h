// What the grid asks of the scene's touch router, the builder's stage touch
// manager, which turns the touches on grid objects into drags through its
// touch state machine: every grid object's touch handler reports its
// touches to it, the grid-object manager hands itself over as the receiver
// of the object touches, and the billboards follow its moved touches. The
// router is registered in RacingServices under this interface.
#pragma once

#include "engine/Event.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Engine {
class Behaviour;
}

namespace Tamsel::Racing {

class GridObject;

/// What the router hands the touches on objects to: the grid-object manager.
class IStageTouchGridObjectReceiver {
public:
    virtual void OnGridObjectTouchBegan(GridObject* gridObject) = 0;
    virtual void OnGridObjectTouchMoved(GridObject* gridObject) = 0;
    virtual void OnGridObjectTouchEnded(GridObject* gridObject) = 0;
    /// Drops the selected object where it is (placed by the placement rules).
    virtual void ForceDeselectGridObject() = 0;

protected:
    ~IStageTouchGridObjectReceiver() = default;
};

class IStageTouchRouter {
public:
    using GridObjectTouchEvent = Tamsel::Event<GridObject*, const Input::TouchEvent&>;

    virtual ~IStageTouchRouter() = default;

    /// Whether the router takes touches at all.
    virtual bool IsEnabled() const = 0;
    /// The manager the object touches go to: a component that is an
    /// IStageTouchGridObjectReceiver (anything else is refused).
    virtual void SetGridObjectManager(Engine::Behaviour* gridObjectManager) = 0;
    /// A touch on a grid object (null: the empty grid), from its touch handler.
    virtual void OnGridObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) = 0;
    virtual void OnGridObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) = 0;
    virtual void OnGridObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent) = 0;
    /// Raised after the router has seen a moved touch, with its object.
    virtual GridObjectTouchEvent& OnStageTouchMoved() = 0;
};

}  // namespace Tamsel::Racing
