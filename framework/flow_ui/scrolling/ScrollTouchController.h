// The touch surface of a recycling scroll list: a touchable component with
// a collider over the list's window. It turns the touches on it into a drag
// position for the list's scroll behaviour and decides whether a touch has
// become a scroll: only a finger that moves farther than a tolerance from
// where it touched down, not exactly across the scroll axis, and without
// leaving the surface's band scrolls. Its handler never swallows, so the
// list's item containers (at the same priority) still hear the same touch.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/input/BaseTouchable.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"

namespace Engine {
class Camera;
}

namespace Tamsel::UI::Scrollers {

class BaseItemController;

class ScrollTouchController : public Input::BaseTouchable, public Input::ITouchable {
public:
    ScrollTouchController();
    ~ScrollTouchController() override;

    /// The list controller this surface drives; required.
    Engine::Ref<BaseItemController> ScrollItemController;
    /// Leaving the surface's band ends the scroll part of the touch.
    bool DraggingOutsideCancels = true;
    /// For screen-to-world conversions; the GUI camera when none is set at start.
    Engine::Ref<Engine::Camera> AssignedCamera;
    bool HandleMutipleTouch = true;     // passed to the touch handler
    bool CancelPreviousTouches = true;  // passed to the touch handler: a new finger cancels the earlier ones
    /// World distance from the touch-down point that starts a scroll (x: horizontal lists, y: vertical).
    Engine::Vector2 DragDeltaTolerance{10.0f, 10.0f};
    /// Scale of the finger's travel in the drag position.
    float TouchFactor = 1.0f;
    /// The surface position minus the touch-down point (at the surface's depth).
    Engine::Vector3 OffSet;
    /// The surface's position projected to the screen at touch-down.
    Engine::Vector3 ScreenPoint;
    /// The world point of the touch-down (depth 0); moves do not change it.
    Engine::Vector3 LastTouchedPosition;
    std::unique_ptr<Input::TouchableComponent> TouchComponent;
    ScrollTouchStates TouchState = ScrollTouchStates::TouchStart;
    ScrollTouchSubStates TouchSubState = ScrollTouchSubStates::TouchFail;

    /// The drag position the behaviour follows.
    Engine::Vector3 DragPositionOffSet() const { return DragPositionOffset; }
    void SetDragPositionOffSet(Engine::Vector3 value) { DragPositionOffset = value; }

    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;

    /// Cancels every touch the handler holds (each ends as a cancel).
    void CancelTouches();
    virtual void RegisterTouchComponent();
    virtual void UnregisterTouchComponent();
    /// Whether the touch lies in the surface's band across the scroll axis.
    virtual bool IsTouchInsideCollider(const Input::TouchEvent& touchEvent) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<ScrollTouchController>& fields);

protected:
    bool IsVerticalList() const;

    Engine::Vector3 DragPositionOffset;  // the drag position
};

}  // namespace Tamsel::UI::Scrollers
