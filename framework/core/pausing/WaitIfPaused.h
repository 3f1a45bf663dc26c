// A routine wait that holds while the global pause is on: a routine that
// awaits it goes on at once when the game is not paused (or no pause manager
// exists) and otherwise checks again each frame until the pause ends.
#pragma once

#include <functional>

#include "engine/Routine.h"

namespace Tamsel::Pausing {

class WaitIfPaused : public Engine::CustomYieldInstruction {
public:
    /// With `waitForEndOfFrame` the wait asks to be checked at the end of the
    /// frame; the engine checks custom waits once per frame either way.
    explicit WaitIfPaused(bool waitForEndOfFrame = false);

    bool keepWaiting() override { return _predicate(); }
    bool WaitsForEndOfFrame() const { return _waitForEndOfFrame; }
    void Reset();

private:
    std::function<bool()> _predicate;
    bool _waitForEndOfFrame;
};

}  // namespace Tamsel::Pausing
