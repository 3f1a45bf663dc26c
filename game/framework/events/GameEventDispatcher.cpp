/*
 * Keeps the bus's single listener table, built on first use, and on an engine reset clears the
 * handlers while the table's entries stay.
 */
#include "game/framework/events/GameEventDispatcher.h"

#include "engine/Application.h"

namespace Tamsel::Racing::Utilities {

GameEventDispatcher::ListenerTable& GameEventDispatcher::Listeners() {
    static ListenerTable s_Listeners;
    // Being static, this adds the hook once, at the first call.
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.GameEventDispatcher", &GameEventDispatcher::ClearAllHandlers);
        return true;
    }();
    (void)s_HookAdded;
    return s_Listeners;
}

void GameEventDispatcher::ClearAllHandlers() {
    for (auto& [type, listener] : Listeners()) {
        if (listener) listener->ClearHandlers();
    }
}

}  // namespace Tamsel::Racing::Utilities
