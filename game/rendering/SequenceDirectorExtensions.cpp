/*
 * Advances a director by a given step and evaluates it at once.
 */
#include "game/rendering/SequenceDirectorExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Director.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Racing {

void SequenceDirectorExtensions::Step(Engine::Director* director, float timeStep) {
    if (director == nullptr) throw ArgumentNullException("director");
    float time = static_cast<float>(director->time()) + timeStep;
    const float duration = static_cast<float>(director->duration());
    // At 3.75 of 4 seconds, a step of 0.5 wraps to 0.25 when looping and otherwise stops at 4.
    if (director->extrapolationMode() == Engine::DirectorWrapMode::Loop)
        time = Modulo(time, duration);
    else
        time = std::clamp(time, 0.0f, duration);
    director->setTime(time);
    director->Evaluate();
}

// fmod keeps the sign of its first argument, hence the added n: -0.5 with n = 4 gives 3.5.
float SequenceDirectorExtensions::Modulo(float value, float n) { return std::fmod(std::fmod(value, n) + n, n); }

}  // namespace Tamsel::Racing
