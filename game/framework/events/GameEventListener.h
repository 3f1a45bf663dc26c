// The bus's record of one event class: the handlers registered for exactly
// that class, in registration order. Registering a handler first removes an
// equal one, so a handler is never there twice and re-adding moves it to the
// end. Adding and removing build a new list that is swapped in whole, so a
// dispatch that is running keeps the list it started with; triggering copies
// only a shared pointer and allocates nothing.
#pragma once

#include <typeindex>
#include <typeinfo>

#include "engine/Delegate.h"
#include "engine/Event.h"

namespace Tamsel::Racing::Utilities {

/// The untyped side of a listener, as the bus's table holds it.
class GameEventListenerBase {
public:
    virtual ~GameEventListenerBase() = default;
    /// The event class this listener serves.
    virtual std::type_index EventType() const = 0;
    /// Drops every handler (test isolation).
    virtual void ClearHandlers() = 0;
    virtual std::size_t HandlerCount() const = 0;
};

/// The listener of event class T.
template <typename T>
class GameEventListener final : public GameEventListenerBase {
public:
    using Handler = Tamsel::Delegate<void(T&)>;

    std::type_index EventType() const override { return typeid(T); }

    /// Registers the handler at the end of the list (removed first when present).
    void AddHandler(Handler handler) { m_EventTriggered.Add(std::move(handler)); }
    void RemoveHandler(const Handler& handler) { m_EventTriggered.Remove(handler); }
    bool HasHandler(const Handler& handler) const { return m_EventTriggered.Contains(handler); }

    /// Calls the handlers registered at this moment, in order, with the event.
    void TriggerEvent(T& gameEvent) const { m_EventTriggered.Invoke(gameEvent); }

    void ClearHandlers() override { m_EventTriggered.Clear(); }
    std::size_t HandlerCount() const override { return m_EventTriggered.Count(); }

private:
    Tamsel::Event<T&> m_EventTriggered;  // the handlers, in registration order
};

}  // namespace Tamsel::Racing::Utilities
