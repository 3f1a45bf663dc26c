// Points on quadratic and cubic Bezier curves, in 2D and 3D. The parameter
// is used as given (no clamping), so values outside 0..1 extrapolate the
// curve. The track code samples its paths with the cubic form, so these are
// kept inline.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Mathematics {

class Bezier {
public:
    Bezier() = delete;

    /// (1-t)^3 p0 + 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3 p3.
    static Engine::Vector3 Cubic(float t, Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                 Engine::Vector3 p3) {
        const float u = 1.0f - t;
        const float a = u * u * u;
        const float b = 3.0f * u * u * t;
        const float c = 3.0f * u * t * t;
        const float d = t * t * t;
        return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y,
                a * p0.z + b * p1.z + c * p2.z + d * p3.z};
    }

    static Engine::Vector2 Cubic(float t, Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2,
                                 Engine::Vector2 p3) {
        const float u = 1.0f - t;
        const float a = u * u * u;
        const float b = 3.0f * u * u * t;
        const float c = 3.0f * u * t * t;
        const float d = t * t * t;
        return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
    }

    /// (1-t)^2 p0 + 2(1-t) t p1 + t^2 p2.
    static Engine::Vector3 Quadratic(float t, Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2) {
        const float u = 1.0f - t;
        const float a = u * u;
        const float b = 2.0f * u * t;
        const float c = t * t;
        return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y, a * p0.z + b * p1.z + c * p2.z};
    }

    static Engine::Vector2 Quadratic(float t, Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2) {
        const float u = 1.0f - t;
        const float a = u * u;
        const float b = 2.0f * u * t;
        const float c = t * t;
        return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y};
    }
};

}  // namespace Tamsel::Mathematics
