// Stops the tweening library with the global pause and starts it again on
// resume. Only the tweens this handler paused are played again; a tween that
// its owner had paused before the global pause stays paused.
#pragma once

namespace Tamsel::Pausing {

class TweenPauseHandler {
public:
    /// Subscribes to the pause events (the load-time hook before the first scene).
    static void Install();

    static void OnPaused();
    static void OnResumed();
};

}  // namespace Tamsel::Pausing
