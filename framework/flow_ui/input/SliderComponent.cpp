/*
 * Forwards finger phases to the owner while it is alive, leaving the knob's movement to the owner.
 */
#include "framework/flow_ui/input/SliderComponent.h"

namespace Tamsel::Input {

// The base is built first and accepts null; RequireTouchable then throws for an unsuitable owner.
SliderComponent::SliderComponent(Engine::Component* owner)
    : BaseTouchComponent(owner), DraggableObj(RequireTouchable(owner, "SliderComponent")) {
    _touchHandler.SwallowsTouches = true;
    _touchHandler.HandleMultipleTouch = false;
}

bool SliderComponent::FingerBegin(const TouchEvent& touchEvent) {
    // Refuses a second finger even if multi-touch is switched on at the handler.
    if (!_touchHandler.ClaimedTouches.empty()) return false;
    return IsOwnerAlive() && DraggableObj->OnTouchBegan(touchEvent);
}

void SliderComponent::FingerMove(const TouchEvent& touchEvent) {
    if (IsOwnerAlive()) DraggableObj->OnTouchMoved(touchEvent);
}

void SliderComponent::FingerEnd(const TouchEvent& touchEvent) {
    if (IsOwnerAlive()) DraggableObj->OnTouchEnded(touchEvent);
}

// Cancel and end look the same to the owner.
void SliderComponent::FingerCancel(const TouchEvent& touchEvent) {
    if (IsOwnerAlive()) DraggableObj->OnTouchEnded(touchEvent);
}

}  // namespace Tamsel::Input
