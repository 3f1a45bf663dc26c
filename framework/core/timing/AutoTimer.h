// A timer that advances itself every frame, from its construction until it
// is disposed (or destroyed), through the timing step of the frame loop.
#pragma once

#include "framework/core/timing/BaseTimer.h"

namespace Tamsel::Timing {

class AutoTimer : public BaseTimer {
public:
    explicit AutoTimer(float startTime = 0.0f, bool useUnscaledTime = false);
    ~AutoTimer() override;

    using BaseTimer::Dispose;
    void Dispose(bool disposing) override;

private:
    void Tick() { UpdateTime(); }
};

}  // namespace Tamsel::Timing
