/*
 * Passes a component's finger events to its owner's ITouchable and records the latest step in
 * TouchComponentState. Once the owner is no longer alive its methods are not called, though the
 * state still advances. That state keeps a cancel from being reported after an end, and an end
 * after a cancel.
 */
#include "framework/flow_ui/input/TouchableComponent.h"

namespace Tamsel::Input {

TouchableComponent::TouchableComponent(Engine::Component* owner, bool swallowsTouches)
    : BaseTouchComponent(owner), DraggableObj(RequireTouchable(owner, "TouchableComponent")) {
    _touchHandler.SwallowsTouches = swallowsTouches;
    _touchHandler.HandleMultipleTouch = false;
}

bool TouchableComponent::FingerBegin(const TouchEvent& touchEvent) {
    TouchComponentState = TouchableComponentState::TouchBegan;
    return IsOwnerAlive() && DraggableObj->OnTouchBegan(touchEvent);
}

void TouchableComponent::FingerMove(const TouchEvent& touchEvent) {
    TouchComponentState = TouchableComponentState::TouchMoved;
    if (IsOwnerAlive()) DraggableObj->OnTouchMoved(touchEvent);
}

void TouchableComponent::FingerEnd(const TouchEvent& touchEvent) {
    // The state starts as TouchCancel, so an end that arrives before a begin or move is dropped
    // too.
    if (TouchComponentState == TouchableComponentState::TouchCancel) return;
    TouchComponentState = TouchableComponentState::TouchEnded;
    if (IsOwnerAlive()) DraggableObj->OnTouchEnded(touchEvent);
}

void TouchableComponent::FingerCancel(const TouchEvent& touchEvent) {
    // A touch already ended or cancelled has been reported.
    if (TouchComponentState == TouchableComponentState::TouchEnded ||
        TouchComponentState == TouchableComponentState::TouchCancel)
        return;
    TouchComponentState = TouchableComponentState::TouchCancel;
    if (IsOwnerAlive()) DraggableObj->OnTouchEnded(touchEvent);
}

}  // namespace Tamsel::Input
