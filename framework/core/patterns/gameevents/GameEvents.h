// Named game events: a table from a game-event id to handlers found by
// method name. A receiver lists the methods it offers by name (there is no
// run-time reflection); registering binds the method named like the event.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Delegate.h"
#include "framework/core/patterns/gameevents/GameEvent.h"

namespace Tamsel::Patterns::GameEvents {

using GameEventArgs = std::vector<std::any>;
/// A bound handler: (sender, arguments).
using GameEventHandler = Tamsel::Delegate<void(const std::any&, const GameEventArgs&)>;

/// An object that handles game events by method name.
class IGameEventReceiver {
public:
    virtual ~IGameEventReceiver() = default;
    /// The handler bound to this object's method of that name; empty when it has none.
    virtual GameEventHandler FindGameEventMethod(std::string_view methodName) = 0;
    /// The object's text form, for messages.
    virtual std::string GameEventReceiverName() const = 0;
};

class GameEvents {
public:
    /// Binds the receiver's method named like the event; a receiver without
    /// one is reported with a warning. A null receiver does nothing.
    static void Register(const GameEvent& gameEvent, IGameEventReceiver* handler);
    /// Removes that binding.
    static void Unregister(const GameEvent& gameEvent, IGameEventReceiver* handler);
    /// Calls the event's handlers with (sender, args); nothing when it has none.
    static void Fire(const GameEvent& gameEvent, const std::any& sender, const GameEventArgs& args = {});
    /// Whether the event has an entry in the table.
    static bool HasEntry(const GameEvent& gameEvent);
    /// Forgets every entry (test isolation).
    static void Clear();
};

}  // namespace Tamsel::Patterns::GameEvents
