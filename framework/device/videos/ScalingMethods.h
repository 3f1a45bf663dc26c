// How a video's picture is scaled into its target: one function per aspect
// ratio, mapping (source size, target size) to the scaled size.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/video/VideoTypes.h"

namespace Tamsel::Videos::Output {

struct ScalingMethods {
    using Method = Engine::Vector2 (*)(Engine::Vector2 source, Engine::Vector2 target);
    /// The function of an aspect ratio; null for a value that is none of the six.
    static Method GetMethod(Engine::VideoAspectRatio aspectRatio);
    /// Width over height; 0 when either side is 0.
    static float GetAspectRatio(Engine::Vector2 size);
};

}  // namespace Tamsel::Videos::Output
