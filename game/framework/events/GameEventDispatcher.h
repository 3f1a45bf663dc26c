// The game's one typed, synchronous event bus. A sender fills an event of
// some class and dispatches it; every handler registered for exactly that
// class (the class named in DispatchEvent, not a base or a derived one) runs
// at once, in registration order; then the event is reset with CleanUp. A
// handler added or removed during a dispatch takes effect from the next one.
// A handler that throws stops the dispatch and the error reaches the sender,
// but the event is still reset, so a shared instance is never left filled.
// Senders and listeners know only the event class, never each other.
//
//     GameEventDispatcher::AddEventHandler<RaceEndGameEvent>({this, &RaceHud::OnRaceEnded});
//     s_RaceEnd.SetKey("Finished");
//     GameEventDispatcher::DispatchEvent(s_RaceEnd);
#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventListener.h"

namespace Tamsel::Racing::Utilities {

template <typename T>
concept GameEventType = std::derived_from<T, IGameEvent>;

class GameEventDispatcher {
public:
    GameEventDispatcher() = delete;

    /// Registers the handler for events of class T; an empty handler is ignored.
    template <GameEventType T>
    static void AddEventHandler(typename GameEventListener<T>::Handler handler) {
        if (!handler) return;
        GetOrCreateListener<T>().AddHandler(std::move(handler));
    }

    /// Removes the handler; an empty or unknown handler changes nothing.
    template <GameEventType T>
    static void RemoveEventHandler(const typename GameEventListener<T>::Handler& handler) {
        if (!handler) return;
        GetOrCreateListener<T>().RemoveHandler(handler);
    }

    /// Runs the handlers of class T with the event, then resets it.
    template <GameEventType T>
    static void DispatchEvent(T& gameEvent) {
        const GameEventListener<T>& listener = GetOrCreateListener<T>();
        try {
            listener.TriggerEvent(gameEvent);
        } catch (...) {
            gameEvent.CleanUp();
            throw;
        }
        gameEvent.CleanUp();
    }

    /// The number of handlers registered for class T.
    template <GameEventType T>
    static std::size_t HandlerCount() {
        return GetOrCreateListener<T>().HandlerCount();
    }
    /// Whether class T has a listener yet (listeners are made on first use).
    template <GameEventType T>
    static bool HasListener() {
        return Listeners().contains(typeid(T));
    }

    /// Drops every handler of every class; the listeners stay (engine reset).
    static void ClearAllHandlers();

private:
    using ListenerTable = std::unordered_map<std::type_index, std::unique_ptr<GameEventListenerBase>>;

    template <GameEventType T>
    static GameEventListener<T>& GetOrCreateListener() {
        ListenerTable& table = Listeners();
        auto found = table.find(typeid(T));
        if (found != table.end() && found->second && found->second->EventType() == typeid(T)) {
            return static_cast<GameEventListener<T>&>(*found->second);
        }
        auto created = std::make_unique<GameEventListener<T>>();
        GameEventListener<T>& listener = *created;
        table[typeid(T)] = std::move(created);
        return listener;
    }

    /// The table, made on first use; registers the engine-reset hook.
    static ListenerTable& Listeners();
};

}  // namespace Tamsel::Racing::Utilities
