// One state of a component state machine: begun and ended by its context,
// run each frame while current, and done when it sets IsDone, after which the
// context switches to the state named by its next id.
#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "framework/core/patterns/observer/SubjectObserver.h"

namespace Tamsel::Patterns::States {

class Context;

class State : public Observer::SubjectObserver {
public:
    /// Raised with the state when it begins.
    Tamsel::Event<State*> OnStateBegin;
    /// Whether the state is the running one.
    bool IsRunning = false;
    /// Set by the state when it has finished; the context then moves on.
    bool IsDone = false;
    /// The state's name in its context.
    std::string StateId;
    /// The state to switch to when done.
    std::string NextStateID;
    /// Called once when the state ends, then cleared.
    std::function<void()> OnStateDone;

    virtual Context* CurrentContext() const { return _currentContext.get(); }
    virtual void SetCurrentContext(Context* context);
    virtual void AssignContext(Context* context);
    virtual void OnBegin();
    virtual void OnEnd();
    virtual void UpdateState() {}
    virtual void LateUpdateState() {}
    virtual std::string GetNextStateId() { return NextStateID; }

private:
    Engine::Ref<Context> _currentContext;
};

}  // namespace Tamsel::Patterns::States
