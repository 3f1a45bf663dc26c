// Stops the engine's clip-playing animation components with the global
// pause: on pause every such component on an active object that is playing
// is switched off and remembered; on resume the remembered ones that still
// exist are switched on again, in the order they were stopped. Components
// that were not playing are left alone.
#pragma once

namespace Tamsel::Pausing {

class AnimationPauseHandler {
public:
    /// Subscribes to the pause events (the load-time hook before the first scene).
    static void Install();

    static void OnPaused();
    static void OnResumed();
};

}  // namespace Tamsel::Pausing
