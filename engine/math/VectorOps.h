// The operations Vector2 and Vector3 share, written once over the
// vector type (its sqrMagnitude, Dot, arithmetic and zero), so both give the
// same results step for step. Used by the vector types' own source files;
// callers go through Vector2:: and Vector3::.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::VectorOps {

// The vector, shortened to maxLength when longer.
template <typename V>
V ClampMagnitude(V vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        const float mag = std::sqrt(sqrMag);
        return vector / mag * maxLength;
    }
    return vector;
}

// Damped spring towards target that never overshoots (see Mathf::SmoothDamp);
// the speed is limited to maxSpeed as a length.
template <typename V>
V SmoothDamp(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    V change = current - target;
    const V originalTo = target;

    // Limit the speed.
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) change = change / std::sqrt(sqrMag) * maxChange;
    target = current - change;

    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    V output = target + (change + temp) * exp;

    // Never pass the target.
    if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = V::zero;
    }
    return output;
}

}  // namespace Engine::VectorOps
