// The sandbox's countdown that only its owner advances, with the sandbox's
// own frame time, so that it follows the sandbox's frames and stands still in
// the global pause when asked. It is a type of its own beside the game's
// manual timer, whose rules it shares whole: the base timer in every other
// respect, the self-timed Update refused.
#pragma once

#include "game/framework/states/ManualUpdateTimer.h"

namespace KOVA::Utilities {

class ManualUpdateTimer : public Tamsel::Racing::ManualUpdateTimer {
public:
    /// A timer of that many seconds on scaled time, not started.
    explicit ManualUpdateTimer(float time = 0.0f) : Tamsel::Racing::ManualUpdateTimer(time) {}
};

}  // namespace KOVA::Utilities
