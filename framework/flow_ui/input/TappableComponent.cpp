/*
 * Passes a landing finger to the owner, whose answer decides whether the finger is claimed.
 */
#include "framework/flow_ui/input/TappableComponent.h"

#include "framework/core/Exceptions.h"

namespace Tamsel::Input {

namespace {

// Runs after the base constructor, so a throw here still unwinds through the base destructor,
// which unregisters the handler.
ITappable* RequireTappable(Engine::Component* owner) {
    if (owner == nullptr) throw ArgumentNullException("owner");
    auto* tappable = dynamic_cast<ITappable*>(owner);
    if (tappable == nullptr)
        throw ArgumentException("SceneNode must implement a TappableInterface to use a TappableComponent.");
    return tappable;
}

}  // namespace

TappableComponent::TappableComponent(Engine::Component* owner)
    : BaseTouchComponent(owner), TappableObj(RequireTappable(owner)) {
    _touchHandler.SwallowsTouches = true;
    _touchHandler.HandleMultipleTouch = false;
}

bool TappableComponent::FingerBegin(const TouchEvent& touchEvent) {
    // A dead owner leaves the finger unclaimed, and TappableObj is not touched.
    return IsOwnerAlive() && TappableObj->OnTapped(touchEvent);
}

}  // namespace Tamsel::Input
