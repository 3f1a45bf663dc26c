// A component state machine: holds its state components and runs the current
// one each frame (and each late frame), switching to the next state when the
// current one reports it is done. The static IsPaused stops every context at
// once; the global pause sets it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/core/patterns/states/State.h"

namespace Tamsel::Patterns::States {

class Context : public Observer::SubjectObserver {
public:
    /// The states of this machine (set before the context wakes).
    std::vector<Engine::Ref<State>> States;
    /// The id of the state that ran before the current one.
    std::string PreviousStateId;
    /// The context's number, given when it wakes (the first context gets 0).
    int ContextID = 0;

    /// Stops every context's frame steps while set.
    static bool IsPaused();
    static void SetIsPaused(bool paused);
    /// The number the next context to wake gets.
    static int NextContextID();

    State* CurrentState() const { return _currentState.get(); }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    /// Drops missing states and hands the others this context.
    virtual void AssignContextToAllStates();
    /// The first state whose StateId equals the id, or null.
    virtual State* GetState(std::string_view stateId) const;
    /// Ends the current state and begins the named one (none for an unknown id).
    virtual void SetCurrentState(std::string_view stateId);

private:
    Engine::Ref<State> _currentState;
};

}  // namespace Tamsel::Patterns::States
