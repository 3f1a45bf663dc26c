// The base of components that stop with the global pause: while enabled it
// is subscribed to the pause manager's events, and a subclass says what
// pausing and resuming do.
#pragma once

#include "engine/Behaviour.h"

namespace Tamsel::Pausing {

class PausableBehaviour : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnPaused() = 0;
    virtual void OnResumed() = 0;

private:
    void HandlePaused() { OnPaused(); }
    void HandleResumed() { OnResumed(); }
};

}  // namespace Tamsel::Pausing
