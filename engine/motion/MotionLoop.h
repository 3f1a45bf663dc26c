// Hooks the motion layer into the engine's frame: the tweens of the Normal
// update type after the components' Update, directors and clip animations
// before the components' LateUpdate, and Late tweens after it. The steps are
// put in on first use (and again after the frame loop was reset).
#pragma once

#include <string_view>

namespace Engine {

namespace MotionLoopTags {
inline constexpr std::string_view TweenUpdate = "Engine.Motion.TweenUpdate";
inline constexpr std::string_view DirectorUpdate = "Engine.Motion.DirectorUpdate";
inline constexpr std::string_view AnimationUpdate = "Engine.Motion.AnimationUpdate";
inline constexpr std::string_view TweenLateUpdate = "Engine.Motion.TweenLateUpdate";
}  // namespace MotionLoopTags

class MotionLoop {
public:
    /// Puts the motion steps into the frame loop when they are missing, and
    /// registers the motion layer's reset with the application.
    static void EnsureInstalled();
};

}  // namespace Engine
