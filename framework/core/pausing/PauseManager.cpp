/*
 * Keeps the pause flag, the ordered listener list and two process-wide events in step. The flag
 * guards both switches, so a second Pause, or a Resume with no pause on, does nothing. The events
 * live in a function-local static outside the manager: clearing the manager keeps their
 * subscriptions, and an application reset hook drops them instead.
 */
#include "framework/core/pausing/PauseManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "framework/core/patterns/states/Context.h"
#include "framework/core/pausing/PausableComponent.h"

namespace Tamsel::Pausing {

namespace {
struct Events {
    Tamsel::Event<> paused;
    Tamsel::Event<> resumed;
};
Events& E() {
    static Events s_Events;
    // The initializer runs once, on the first use of the events, so the hook is added a single
    // time however often E() is called.
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.PauseManager.Events", [] {
            s_Events.paused.Clear();
            s_Events.resumed.Clear();
        });
        return true;
    }();
    (void)s_Hook;
    return s_Events;
}

void LogHandlerError(const std::exception& e) { Engine::Debug::LogException(e); }
}  // namespace

Tamsel::Event<>& PauseManager::Paused() { return E().paused; }
Tamsel::Event<>& PauseManager::Resumed() { return E().resumed; }

void PauseManager::Pause() {
    if (_isPaused) return;
    Paused().InvokeIsolated(LogHandlerError);
    _isPaused = true;
    Patterns::States::Context::SetIsPaused(true);
    // The size is read afresh on each turn and no iterator is held, so a listener may register
    // another one here: the vector can grow, and the newcomer is told in the same pass.
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        if (PausableComponent* listener = _listeners[i]) {
            try {
                listener->PauseBegin();
            } catch (const std::exception& e) {
                LogHandlerError(e);
            }
        }
    }
}

void PauseManager::Resume() {
    if (!_isPaused) return;
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        if (PausableComponent* listener = _listeners[i]) {
            try {
                listener->PauseEnd();
            } catch (const std::exception& e) {
                LogHandlerError(e);
            }
        }
    }
    // The flag drops after the loop, so PauseEnd still sees IsPaused as true, while Resumed
    // handlers see false.
    _isPaused = false;
    Patterns::States::Context::SetIsPaused(false);
    Resumed().InvokeIsolated(LogHandlerError);
}

void PauseManager::RegisterListener(PausableComponent* pausable) { _listeners.push_back(pausable); }

void PauseManager::UnregisterListener(PausableComponent* pausable) {
    auto it = std::find(_listeners.begin(), _listeners.end(), pausable);
    // A pointer that was never registered leaves the list as it is.
    if (it != _listeners.end()) _listeners.erase(it);
}

void PauseManager::ClearAll() { _listeners.clear(); }

void PauseManager::Clear() {
    std::fill(_listeners.begin(), _listeners.end(), nullptr);
    _listeners.clear();
    Singleton::Clear();
}

}  // namespace Tamsel::Pausing
