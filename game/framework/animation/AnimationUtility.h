// A lookup of an animator's clip lengths by clip name.
#pragma once

#include <string_view>

namespace Engine {
class Animator;
}  // namespace Engine

namespace Tamsel::Racing {

class AnimationUtility {
public:
    AnimationUtility() = delete;
    /// Seconds of the first clip of the animator's controller named
    /// `animation`; 0 when none is.
    static float GetAnimationLength(const Engine::Animator* animator, std::string_view animation);
};

}  // namespace Tamsel::Racing
