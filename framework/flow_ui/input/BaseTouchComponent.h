// The common part of the touch components: a plain object kept by a scene
// component (its owner) that creates one touch handler, is that handler's
// delegate and registers it with the touch manager under the owner's node.
// Derived components turn the handler's finger calls into one interaction
// pattern (button, touchable, drag, slider, tap, blocker). When the
// component goes, its handler leaves the manager.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/flow_ui/input/ITouchHandler.h"
#include "framework/flow_ui/input/TouchHandler.h"

namespace Tamsel::Input {

class ITouchable;

class BaseTouchComponent : public ITouchHandler {
public:
    /// Takes the owner's node; the handler starts not swallowing (with its other defaults).
    explicit BaseTouchComponent(Engine::Component* owner);
    ~BaseTouchComponent() override;
    BaseTouchComponent(const BaseTouchComponent&) = delete;
    BaseTouchComponent& operator=(const BaseTouchComponent&) = delete;

    TouchHandler& GetTouchHandler() { return _touchHandler; }
    const TouchHandler& GetTouchHandler() const { return _touchHandler; }

    /// Registers at the lowest priority.
    void RegisterTouchComponent();
    /// Sets the handler's priority and registers it with the touch manager
    /// (created on first use, so a component never stays unregistered).
    void RegisterTouchComponent(TouchPriority priority);
    /// Removes the handler from the touch manager when there is one.
    void UnregisterTouchComponent();

    /// The owner's node; null once it is gone.
    Engine::GameObject* Owner() const override { return _owner.get(); }
    void SetOwner(Engine::GameObject* owner) { _owner = owner; }

protected:
    /// True while the owner component still exists (its interface may be called).
    bool IsOwnerAlive() const { return _ownerComponent.get() != nullptr; }
    /// Expires when this component goes (checked after calls that may destroy the owner).
    std::weak_ptr<const void> LifeToken() const { return _touchHandler.LifeToken(); }
    /// True when one of the finger's latest hits is a live collider on the owner's node.
    bool IsFingerOverOwner(int fingerId) const;

    /// The owner as a touchable; ArgumentNullException("owner") for none and an
    /// ArgumentException naming the component and the owner when it is not one.
    static ITouchable* RequireTouchable(Engine::Component* owner, std::string_view componentName);

    TouchHandler _touchHandler;  // the handler this component created and is the delegate of

private:
    Engine::Ref<Engine::GameObject> _owner;          // the owner component's node
    Engine::Ref<Engine::Component> _ownerComponent;  // the owner itself, for liveness checks
};

}  // namespace Tamsel::Input
