// Sends a UI event to the handlers on one object: every component of the
// object that implements the handler interface is called in component order,
// behaviours only while active and enabled; an object that is null or not
// active in the hierarchy receives nothing. A handler that throws is logged
// and the others still run. The hierarchy forms send the event to the
// nearest object, the given one or one of its parents, that has a handler.
#pragma once

#include <exception>
#include <type_traits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    /// Calls `function` on each handler of `target`; true when there was one.
    template <typename Handler, typename FunctionData, typename Data>
        requires std::is_base_of_v<FunctionData, Data>
    static bool Execute(GameObject* target, Data& eventData, void (Handler::*function)(FunctionData&)) {
        if (!IsAlive(target) || !target->activeInHierarchy()) return false;
        // Handles, not pointers: a handler may destroy the object or add components.
        const Ref<GameObject> object(target);
        std::vector<Ref<Component>> components;
        for (const auto& component : target->components()) components.emplace_back(component.get());
        bool handled = false;
        for (const Ref<Component>& ref : components) {
            Component* component = ref.get();
            if (component == nullptr || !ShouldSendTo(*component)) continue;
            Handler* handler = dynamic_cast<Handler*>(component);
            if (handler == nullptr) continue;
            handled = true;
            try {
                (handler->*function)(eventData);
            } catch (const std::exception& exception) {
                Debug::LogException(exception, component);
            }
            if (object.get() == nullptr || !object->activeInHierarchy()) break;
        }
        return handled;
    }

    /// True when `target` has a handler of the kind that would be called.
    template <typename Handler>
    static bool CanHandle(const GameObject* target) {
        if (!IsAlive(target) || !target->activeInHierarchy()) return false;
        for (const auto& component : target->components()) {
            if (component->IsDestroyed() || !ShouldSendTo(*component)) continue;
            if (dynamic_cast<const Handler*>(component.get()) != nullptr) return true;
        }
        return false;
    }

    /// The nearest object, `root` or one of its parents, that can handle the
    /// event; null when none can.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = IsAlive(root) ? root : nullptr; go != nullptr; go = go->ParentObject())
            if (CanHandle<Handler>(go)) return go;
        return nullptr;
    }

    /// Sends the event to the nearest object that handles it; answers that
    /// object, or null.
    template <typename Handler, typename FunctionData, typename Data>
        requires std::is_base_of_v<FunctionData, Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& eventData, void (Handler::*function)(FunctionData&)) {
        GameObject* target = GetEventHandler<Handler>(root);
        if (target == nullptr) return nullptr;
        Ref<GameObject> handle(target);
        Execute(target, eventData, function);
        return handle.get();
    }

private:
    static bool ShouldSendTo(const Component& component) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
        return behaviour == nullptr || behaviour->isActiveAndEnabled();
    }
};

}  // namespace Engine
