/*
 * Ties one touch handler to an owning component and its node, and enters or removes that handler
 * in the touch manager. The handler is a member that calls back into this object, so registration
 * must end before the object does. Hit tests read the manager's recorded hits per finger and
 * compare nodes.
 */
#include "framework/flow_ui/input/BaseTouchComponent.h"

#include "framework/flow_ui/input/TouchManager.h"

#include <string>

#include "framework/core/Exceptions.h"
#include "framework/core/types/TypeName.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"

namespace Tamsel::Input {

BaseTouchComponent::BaseTouchComponent(Engine::Component* owner) : _touchHandler(this) {
    _touchHandler.SwallowsTouches = false;
    // A null owner is accepted because some derived classes check it only after this constructor
    // has run; both references then stay empty.
    if (owner != nullptr) {
        _ownerComponent = owner;
        _owner = owner->gameObject();
    }
}

BaseTouchComponent::~BaseTouchComponent() {
    // The manager was given the address of a member, so the handler must leave before that member
    // is destroyed.
    UnregisterTouchComponent();
    _owner = nullptr;
}

void BaseTouchComponent::RegisterTouchComponent() { RegisterTouchComponent(TouchPriority::Lowest); }

void BaseTouchComponent::RegisterTouchComponent(TouchPriority priority) {
    // Set first, so the manager receives a handler that already carries its priority.
    _touchHandler.SetPriority(priority);
    if (TouchManager* manager = TouchManager::Instance()) manager->AddTouchHandler(&_touchHandler);
}

void BaseTouchComponent::UnregisterTouchComponent() {
    // Asking IsInstanceNull first keeps teardown from creating a manager through Instance.
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->RemoveTouchHandler(&_touchHandler);
}

bool BaseTouchComponent::IsFingerOverOwner(int fingerId) const {
    const Engine::GameObject* owner = Owner();
    if (owner == nullptr || TouchManager::IsInstanceNull()) return false;
    const auto& hitLists = TouchManager::Instance()->PreviousTouchHits();
    const auto found = hitLists.find(fingerId);
    // A finger with no recorded hits counts as not over the owner.
    if (found == hitLists.end()) return false;
    for (const TouchHit& hit : found->second) {
        const Engine::Transform* transform = hit.ColliderTransform();
        if (transform != nullptr && transform->gameObject() == owner) return true;
    }
    return false;
}

ITouchable* BaseTouchComponent::RequireTouchable(Engine::Component* owner, std::string_view componentName) {
    if (owner == nullptr) throw ArgumentNullException("owner");
    auto* touchable = dynamic_cast<ITouchable*>(owner);
    if (touchable == nullptr) {
        throw ArgumentException("SceneNode must implement a DraggableInterface to use a " + std::string(componentName) +
                                ". For: " + owner->name() + " (" + SimpleTypeName(typeid(*owner)) + ")");
    }
    return touchable;
}

}  // namespace Tamsel::Input
