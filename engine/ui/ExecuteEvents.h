// Sends a UI event to the handlers on one object: every component of the
// object that implements the handler interface is called in component order,
// behaviours only while active and enabled; an object that is null or not
// active in the hierarchy receives nothing. A handler that throws is logged
// and the others still run.
#pragma once

#include <exception>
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
    template <typename Handler, typename Data>
    static bool Execute(GameObject* target, Data& eventData, void (Handler::*function)(Data&)) {
        if (!IsAlive(target) || !target->activeInHierarchy()) return false;
        // Handles, not pointers: a handler may destroy or add components.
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
        }
        return handled;
    }

private:
    static bool ShouldSendTo(const Component& component) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
        return behaviour == nullptr || behaviour->isActiveAndEnabled();
    }
};

}  // namespace Engine
