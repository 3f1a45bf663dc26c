// The development builds' time-scale override (the game-status time
// controls write the engine's time scale every frame while it is on). Game
// code that sets the time scale itself for a moment (the endless intro's
// slow motion) switches it off for that moment and on again after. The
// override installs itself as the current one while it lives.
#pragma once

namespace Tamsel::Racing {

class DebugTimeScaleOverride {
public:
    virtual ~DebugTimeScaleOverride() = default;

    virtual bool ShouldSetTimeScale() const = 0;
    virtual void SetShouldSetTimeScale(bool value) = 0;

    /// The override in effect, or null (release builds, no game status yet).
    static DebugTimeScaleOverride* Current() { return s_Current; }
    static void SetCurrent(DebugTimeScaleOverride* current) { s_Current = current; }

private:
    static inline DebugTimeScaleOverride* s_Current = nullptr;
};

}  // namespace Tamsel::Racing
