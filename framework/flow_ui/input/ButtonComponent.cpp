/*
 * Translates finger phases into button calls, using the manager's hits to tell whether held
 * fingers are over the button. Landing stores the position that later moves are measured against.
 * Moves repeat down or up, and a lift ends in fire, cancel or no call at all.
 */
#include "framework/flow_ui/input/ButtonComponent.h"

#include <vector>

#include "framework/core/Exceptions.h"

namespace Tamsel::Input {

namespace {

// IButton is unrelated to Component, so this is a cross-cast; an owner that is no component gives
// null and never counts as alive.
Engine::Component* RequireComponent(IButton* owner) {
    if (owner == nullptr) throw ArgumentNullException("owner");
    return dynamic_cast<Engine::Component*>(owner);
}

}  // namespace

ButtonComponent::ButtonComponent(IButton* owner) : BaseTouchComponent(RequireComponent(owner)), ButtonObj(owner) {
    _touchHandler.SwallowsTouches = true;
    _touchHandler.HandleMultipleTouch = false;
}

bool ButtonComponent::FingerBegin(const TouchEvent& touchEvent) {
    FingerBeginPosition = touchEvent.Position;
    if (!IsOwnerAlive()) return false;
    return ButtonObj->OnButtonDown();
}

void ButtonComponent::FingerCancel(const TouchEvent&) {
    if (IsOwnerAlive()) ButtonObj->OnButtonCancel();
}

void ButtonComponent::FingerMove(const TouchEvent& touchEvent) {
    // Taken before cancelling, since the callbacks may destroy the owner and this component with
    // it; members must not be touched after that.
    const std::weak_ptr<const void> alive = LifeToken();
    // With a threshold of 10, a finger that landed at (100, 100) cancels at (106, 108), exactly 10
    // away.
    if (CancelThreshold > 0.0f &&
        Engine::Vector2::Distance(touchEvent.Position, FingerBeginPosition) >= CancelThreshold) {
        _touchHandler.CancelAllTouches();
        if (alive.expired()) return;
    }
    bool over = false;
    for (const auto& held : _touchHandler.ClaimedTouches) {
        if (IsFingerOverOwner(held.first)) {
            over = true;
            break;
        }
    }
    if (!IsOwnerAlive()) return;
    if (over) {
        ButtonObj->OnButtonDown();
    } else {
        ButtonObj->OnButtonUp();
    }
}

void ButtonComponent::FingerEnd(const TouchEvent& touchEvent) {
    bool fire = false;
    for (const auto& held : _touchHandler.ClaimedTouches) {
        if (!IsFingerOverOwner(held.first)) continue;
        // Another finger still presses the button: this lift changes nothing.
        if (held.first != touchEvent.FingerId) return;
        // Not final yet: if fingers 1 and 2 are both over the button and 1 lifts, finger 2 still
        // returns before firing.
        fire = true;
    }
    if (!IsOwnerAlive()) return;
    if (fire) {
        ButtonObj->OnButtonFire();
    } else {
        ButtonObj->OnButtonCancel();
    }
}

}  // namespace Tamsel::Input
