/*
 * Ties a BaseTimer to the per-frame timing callbacks from construction until disposal.
 */
#include "framework/core/timing/AutoTimer.h"

#include "framework/core/timing/TimingPlayerLoop.h"

namespace Tamsel::Timing {

AutoTimer::AutoTimer(float startTime, bool useUnscaledTime) : BaseTimer(startTime, useUnscaledTime) {
    TimingPlayerLoop::Updated().Add({this, &AutoTimer::Tick});
}

// BaseTimer's destructor does not remove the Tick callback, which would otherwise outlive the
// object.
AutoTimer::~AutoTimer() { Dispose(true); }

void AutoTimer::Dispose(bool disposing) {
    if (Disposed()) return;
    BaseTimer::Dispose(disposing);
    TimingPlayerLoop::Updated().Remove({this, &AutoTimer::Tick});
}

}  // namespace Tamsel::Timing
