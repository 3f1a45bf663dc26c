// A routine that can be stopped from outside and, when pausable, stands
// still while the global pause is on (it and any routine it awaits), going on
// where it was once the pause ends.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace Tamsel::Types::Routines {

class StoppableRoutine {
public:
    /// Starts the routine on the behaviour; its first step runs at once
    /// unless the game is paused and the routine is pausable.
    StoppableRoutine(Engine::Behaviour* sceneBehaviour, Engine::Routine routine, bool isPausable = true);

    /// Ends the routine; it takes no further step.
    void Stop();
    bool IsStopped() const { return _stop; }
    bool IsPausable() const { return _isPausable; }
    /// Whether the routine is still running (frozen counts as running).
    bool IsRunning() const { return m_Coroutine.IsRunning(); }
    const Engine::Coroutine& Coroutine() const { return m_Coroutine; }

private:
    bool _stop = false;
    bool _isPausable;
    Engine::Coroutine m_Coroutine;
};

namespace Extensions {

/// Builds and starts a stoppable routine on the behaviour.
std::shared_ptr<StoppableRoutine> StartStoppableRoutine(Engine::Behaviour* sceneBehaviour, Engine::Routine routine,
                                                        bool isPausable = true);

}  // namespace Extensions

}  // namespace Tamsel::Types::Routines
