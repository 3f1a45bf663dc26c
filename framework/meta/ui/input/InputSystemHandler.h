// The app-wide switchboard of UI event systems: of the registered systems
// exactly one is enabled at a time, and a stack of ids remembers which one to
// go back to. The UI package's default system is the fall-back when the
// stack runs empty; a screen with an event system of its own activates it
// while it is open and deactivates (or deregisters) it when it closes.
// Registering an id or a controller twice is refused with an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/meta/ui/input/IInputSystemController.h"

namespace Tamsel::UI {

class InputSystemHandler {
public:
    using IInputSystemController = Interfaces::IInputSystemController;
    static constexpr std::string_view LogTag = "InputSystemHandler";

    InputSystemHandler() = delete;

    /// Registers, enables and pushes the default system; ignored when a
    /// default is set already or the id or controller is registered.
    static void RegisterDefaultSystem(IInputSystemController* defaultSystem);
    /// Registers the system and activates it, or only disables it.
    static void RegisterSystem(IInputSystemController* systemController, bool activeOnRegistered);
    /// Forgets the system; when its id is on the stack the system below
    /// takes over (the default when none is left).
    static void DeregisterSystem(IInputSystemController* systemController);
    static void DeregisterSystem(std::string_view id);
    /// Enables the system and pushes its id (the top again: only enables it).
    static void ActivateSystem(std::string_view id);
    /// Disables and pops the top; the next registered id takes over, else
    /// the default.
    static void DeactivateCurrentSystem();
    /// Disables the top, empties the stack and enables the default.
    static void DisableCurrentSystemAndEnableDefault();

    /// The id on top of the stack; none when it is empty.
    static std::optional<std::string> CurrentSystemId();
    /// The stack, bottom first (for the debug displays and tests).
    static std::vector<std::string> IdStack();
    static bool IsRegistered(std::string_view id);
};

}  // namespace Tamsel::UI
