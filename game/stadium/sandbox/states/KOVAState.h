// The sandbox's state: a pattern state that can be cancelled (it stops
// running without ending) and cleaned up.
#pragma once

#include "framework/core/patterns/states/State.h"

namespace KOVA::StateMachine {

class KOVAState : public Tamsel::Patterns::States::State {
public:
    bool IsStateRunning() const { return IsRunning; }
    void SetIsStateRunning(bool value) { IsRunning = value; }
    /// Stops running without ending (OnStateDone is not called).
    virtual void OnCancel() { IsRunning = false; }
    virtual void CleanUp() {}
};

}  // namespace KOVA::StateMachine
