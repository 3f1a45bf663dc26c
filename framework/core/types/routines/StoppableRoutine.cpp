/*
 * Wraps an engine coroutine with a stop flag and an optional hold predicate tied to the global
 * pause.
 */
#include "framework/core/types/routines/StoppableRoutine.h"

#include "framework/core/pausing/PauseManager.h"

namespace Tamsel::Types::Routines {

StoppableRoutine::StoppableRoutine(Engine::Behaviour* sceneBehaviour, Engine::Routine routine, bool isPausable)
    : _isPausable(isPausable) {
    std::function<bool()> hold;
    // Reads the pause state at each call instead of capturing it; a routine that is not pausable
    // passes an empty function.
    if (isPausable) hold = [] { return Pausing::PauseManager::Instance().IsPaused(); };
    // With a null behaviour nothing is started and m_Coroutine stays default-constructed.
    if (sceneBehaviour != nullptr)
        m_Coroutine = Engine::RoutineScheduler::Start(sceneBehaviour, std::move(routine), std::move(hold));
}

void StoppableRoutine::Stop() {
    // Only Stop sets this, so a routine that finishes by itself still reports IsStopped() as
    // false.
    _stop = true;
    Engine::RoutineScheduler::Stop(m_Coroutine.State());
}

namespace Extensions {

std::shared_ptr<StoppableRoutine> StartStoppableRoutine(Engine::Behaviour* sceneBehaviour, Engine::Routine routine,
                                                        bool isPausable) {
    return std::make_shared<StoppableRoutine>(sceneBehaviour, std::move(routine), isPausable);
}

}  // namespace Extensions

}  // namespace Tamsel::Types::Routines
