// The game's one global pause. Pause raises Paused (while IsPaused still
// reads false), then sets the flag and the state machines' pause flag, then
// tells the registered listeners in order; Resume tells the listeners, clears
// both flags, then raises Resumed. An exception from one handler or listener
// is logged and the others are still told, so nothing is left half paused.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "framework/core/patterns/singleton/Singleton.h"

namespace Tamsel::Pausing {

class PausableComponent;

class PauseManager : public Patterns::Singleton::Singleton<PauseManager> {
public:
    /// The static pause events; a subscription outlives any one manager.
    static Tamsel::Event<>& Paused();
    static Tamsel::Event<>& Resumed();

    bool IsPaused() const { return _isPaused; }
    void Pause();
    void Resume();

    /// Appends a listener (no duplicate check).
    void RegisterListener(PausableComponent* pausable);
    /// Removes its first occurrence.
    void UnregisterListener(PausableComponent* pausable);
    /// Empties the listener list.
    void ClearAll();
    std::size_t ListenerCount() const { return _listeners.size(); }

    /// Forgets the instance and drops every listener; the next Instance is a
    /// fresh, unpaused manager.
    void Clear() override;

private:
    std::vector<PausableComponent*> _listeners;  // in registration order; null entries skipped
    bool _isPaused = false;
};

}  // namespace Tamsel::Pausing
