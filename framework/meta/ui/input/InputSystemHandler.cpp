/*
 * Keeps one app-wide record of the registered input systems, the default among them, and a stack
 * of ids that says whose turn it is. Activating a system disables the top and pushes the new id;
 * deactivating or deregistering uncovers an older id, with the default as the last resort. The
 * stack holds ids, not pointers, so each use looks the id up again and an entry whose system has
 * gone can be dropped when it reaches the top.
 */
#include "framework/meta/ui/input/InputSystemHandler.h"

#include <algorithm>
#include <map>

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::UI {

namespace {

using Interfaces::IInputSystemController;

// The controllers are borrowed, not owned: each has to deregister before it is destroyed, or a
// dangling pointer stays in the map.
struct HandlerState {
    std::map<std::string, IInputSystemController*, std::less<>> registered;  // by id, case-sensitive
    IInputSystemController* defaultSystem = nullptr;
    std::vector<std::string> idStack;  // the top is the back
};

HandlerState& State() {
    static HandlerState s_State;
    // The hook is added once, on the first call, and swaps in an empty state, so that
    // registrations do not outlive an application reset.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.UI.InputSystemHandler", [] { s_State = HandlerState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

IInputSystemController* Find(std::string_view id) {
    auto& registered = State().registered;
    const auto found = registered.find(id);
    return found != registered.end() ? found->second : nullptr;
}

// Searches by pointer, which also catches a controller that comes back under a different id.
bool IsControllerRegistered(const IInputSystemController* controller) {
    const auto& registered = State().registered;
    return std::any_of(registered.begin(), registered.end(),
                       [&](const auto& entry) { return entry.second == controller; });
}

void Disable(std::string_view id) {
    if (IInputSystemController* system = Find(id)) system->DisableInputSystem();
}

/// Pops ids whose systems are gone from the top of the stack.
void DropDeregisteredTop() {
    auto& stack = State().idStack;
    while (!stack.empty() && Find(stack.back()) == nullptr) stack.pop_back();
}

// Only enables; callers must have disabled the previous top first, or two systems would be on
// together.
void PushDefault() {
    HandlerState& state = State();
    if (state.defaultSystem == nullptr) return;
    state.idStack.push_back(state.defaultSystem->Id());
    state.defaultSystem->EnableInputSystem();
}

}  // namespace

void InputSystemHandler::RegisterDefaultSystem(IInputSystemController* defaultSystem) {
    HandlerState& state = State();
    if (defaultSystem == nullptr || state.defaultSystem != nullptr) return;
    const std::string id = defaultSystem->Id();
    if (id.empty() || Find(id) != nullptr || IsControllerRegistered(defaultSystem)) return;
    // The old top is switched off but its id stays below the default's, so it gets its turn back
    // when the default is deactivated.
    if (!state.idStack.empty()) Disable(state.idStack.back());
    state.registered.emplace(id, defaultSystem);
    state.defaultSystem = defaultSystem;
    PushDefault();
}

void InputSystemHandler::RegisterSystem(IInputSystemController* systemController, bool activeOnRegistered) {
    const std::string id = systemController != nullptr ? systemController->Id() : std::string();
    if (systemController == nullptr || id.empty() || Find(id) != nullptr || IsControllerRegistered(systemController)) {
        Debugging::Detamsel::LogError(LogTag, "Attempting to register the existing ID, " + id +
                                                  ", or the existing systemcontroller is already registered.");
        return;
    }
    // Must come before the activation, which looks the id up in this map and does nothing if it is
    // absent.
    State().registered.emplace(id, systemController);
    if (activeOnRegistered)
        ActivateSystem(id);
    else
        systemController->DisableInputSystem();
}

void InputSystemHandler::ActivateSystem(std::string_view id) {
    IInputSystemController* system = Find(id);
    if (system == nullptr) return;
    auto& stack = State().idStack;
    // A system already on top gets no second entry, so a single deactivation still leaves it. An
    // id lower down does get one: activating A, B and A again leaves A, B, A.
    if (!stack.empty() && stack.back() == id) {
        system->EnableInputSystem();
        return;
    }
    if (!stack.empty()) Disable(stack.back());
    system->EnableInputSystem();
    stack.emplace_back(id);
}

void InputSystemHandler::DeactivateCurrentSystem() {
    auto& stack = State().idStack;
    if (stack.empty()) return;
    Disable(stack.back());
    stack.pop_back();
    DropDeregisteredTop();
    if (!stack.empty()) {
        // DropDeregisteredTop leaves either an empty stack or a top that is registered, so Find
        // cannot return null here.
        Find(stack.back())->EnableInputSystem();
        return;
    }
    // If the default was itself the last entry, it has just been disabled and is now pushed and
    // enabled again.
    PushDefault();
}

void InputSystemHandler::DeregisterSystem(IInputSystemController* systemController) {
    if (systemController == nullptr) return;
    const std::string id = systemController->Id();
    // A controller refused because its id was taken cannot remove the holder of that id. The id
    // must still be the one used at registration, or nothing is removed.
    if (Find(id) != systemController) return;
    HandlerState& state = State();
    auto& stack = state.idStack;
    const bool onStack = std::find(stack.begin(), stack.end(), id) != stack.end();
    if (onStack) {
        // From the top only one entry goes; from lower down every entry with the id goes. With A,
        // B, A, removing A leaves A, B, and the remaining A is dropped once it surfaces.
        if (stack.back() == id)
            stack.pop_back();
        else
            std::erase(stack, id);
    }
    // Forgotten before the next system takes over, so that an entry of its
    // own id left lower on the stack can never enable it again.
    state.registered.erase(id);
    // Cleared before the fall-back below, so a departing default is not picked again; with an
    // empty stack, no system then takes over.
    if (state.defaultSystem == systemController) state.defaultSystem = nullptr;
    if (!onStack) return;
    systemController->DisableInputSystem();
    DropDeregisteredTop();
    if (!stack.empty()) {
        // The id is already on top, so ActivateSystem only enables it and pushes nothing.
        ActivateSystem(stack.back());
    } else if (state.defaultSystem != nullptr) {
        ActivateSystem(state.defaultSystem->Id());
    }
}

void InputSystemHandler::DeregisterSystem(std::string_view id) {
    if (IInputSystemController* system = Find(id)) DeregisterSystem(system);
}

void InputSystemHandler::DisableCurrentSystemAndEnableDefault() {
    auto& stack = State().idStack;
    if (!stack.empty()) {
        Disable(stack.back());
        stack.clear();
    }
    PushDefault();
}

std::optional<std::string> InputSystemHandler::CurrentSystemId() {
    const auto& stack = State().idStack;
    if (stack.empty()) return std::nullopt;
    return stack.back();
}

std::vector<std::string> InputSystemHandler::IdStack() { return State().idStack; }

bool InputSystemHandler::IsRegistered(std::string_view id) { return Find(id) != nullptr; }

}  // namespace Tamsel::UI
