/*
 * Keeps a handler list per game event and passes fired events to it. Register asks the receiver
 * for the method named like the event, wraps it in a guard and stores the wrapper; Unregister
 * builds an equal wrapper to take it out again. Fire looks up the same table, which a reset hook
 * empties.
 */
#include "framework/core/patterns/gameevents/GameEvents.h"

#include <map>
#include <memory>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Event.h"
#include "engine/Format.h"
#include "engine/Object.h"

namespace Tamsel::Patterns::GameEvents {

namespace {
using HandlerList = Tamsel::Event<const std::any&, const GameEventArgs&>;

// The key is the address of the event object, not its text, so callers must pass the same object
// to register, fire and unregister.
std::map<const GameEvent*, std::unique_ptr<HandlerList>>& Table() {
    static std::map<const GameEvent*, std::unique_ptr<HandlerList>> s_handlersByGameEvent;
    // A static initialiser runs once, so the hook is added on the first use of the table and not
    // again.
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.GameEvents", [] { GameEvents::Clear(); });
        return true;
    }();
    (void)s_Hook;
    return s_handlersByGameEvent;
}
// The handler as stored: it calls the receiver's method only while the
// receiver, when it is an engine object, has not been destroyed. Its identity
// is the receiver and the method, so Unregister finds it again.
GameEventHandler Guarded(IGameEventReceiver* receiver, GameEventHandler method) {
    // Each call wraps the method in a new lambda, so the identity has to come from the method's
    // own key. Register and Unregister both get here, and a change to this mix applies to both
    // alike.
    const DelegateKey& key = method.Key();
    const std::uintptr_t discriminator =
        key.function ^ (key.extra * 31u) ^ (reinterpret_cast<std::uintptr_t>(key.target) << 1);
    // A receiver that is not an engine object leaves the anchor null and is called without a
    // check, so it must be unregistered before it is destroyed.
    std::shared_ptr<Engine::ObjectAnchor> anchor;
    if (auto* object = dynamic_cast<Engine::Object*>(receiver)) anchor = object->Anchor();
    return GameEventHandler(
        receiver,
        [anchor, method](const std::any& sender, const GameEventArgs& args) {
            if (anchor && anchor->object == nullptr) return;
            method(sender, args);
        },
        discriminator);
}
}  // namespace

void GameEvents::Register(const GameEvent& gameEvent, IGameEventReceiver* handler) {
    if (handler == nullptr) return;
    auto& entry = Table()[&gameEvent];
    // The entry is made before the method is looked up, so HasEntry is true even after a
    // registration that ended in the warning.
    if (!entry) entry = std::make_unique<HandlerList>();
    GameEventHandler method = handler->FindGameEventMethod(gameEvent.Value());
    if (!method) {
        Engine::Debug::LogWarning(Tamsel::Format("Object {0} doesn't handle the game event {1}",
                                                 handler->GameEventReceiverName(), gameEvent.Value()));
        return;
    }
    entry->Add(Guarded(handler, std::move(method)));
}

void GameEvents::Unregister(const GameEvent& gameEvent, IGameEventReceiver* handler) {
    if (handler == nullptr) return;
    auto it = Table().find(&gameEvent);
    if (it == Table().end()) return;
    // The receiver must still be alive and offer the method here; the event's entry stays, even
    // when its list becomes empty.
    if (GameEventHandler method = handler->FindGameEventMethod(gameEvent.Value()))
        it->second->Remove(Guarded(handler, std::move(method)));
}

void GameEvents::Fire(const GameEvent& gameEvent, const std::any& sender, const GameEventArgs& args) {
    auto it = Table().find(&gameEvent);
    if (it == Table().end()) return;
    it->second->Invoke(sender, args);
}

bool GameEvents::HasEntry(const GameEvent& gameEvent) { return Table().count(&gameEvent) > 0; }

void GameEvents::Clear() { Table().clear(); }

}  // namespace Tamsel::Patterns::GameEvents
