/*
 * Keeps the running and done flags in step with the context's begin and end calls.
 */
#include "framework/core/patterns/states/State.h"

#include "framework/core/patterns/states/Context.h"

namespace Tamsel::Patterns::States {

void State::SetCurrentContext(Context* context) { _currentContext = context; }

void State::AssignContext(Context* context) { SetCurrentContext(context); }

void State::OnBegin() {
    OnStateBegin.Invoke(this);
    IsRunning = true;
    IsDone = false;
}

void State::OnEnd() {
    IsRunning = false;
    if (OnStateDone) {
        // Moved out and cleared before the call, so a new OnStateDone set by the callback itself
        // is kept.
        auto done = std::move(OnStateDone);
        OnStateDone = nullptr;
        done();
    }
}

}  // namespace Tamsel::Patterns::States
