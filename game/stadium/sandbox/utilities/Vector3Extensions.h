// Vector helpers of the sandbox: the "no position" marker (three quiet NaNs),
// its test, approximate comparison with a margin, the longest dimension and
// the unclamped inverse interpolation along a segment.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace KOVA {

class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    /// The quiet NaN of bit pattern 0x7FC00000.
    static float NaNValue();
    /// (NaN, NaN, NaN): the marker for a missing position.
    static Engine::Vector3 NaN();
    /// True when any component is NaN.
    static bool IsNaN(Engine::Vector2 vector);
    static bool IsNaN(Engine::Vector3 vector);

    /// max(x, y, z).
    static float GetLongestDimension(Engine::Vector3 vector);

    /// Every component differs by strictly less than `margin`.
    static bool Approximately(float a, float b, float margin);
    static bool Approximately(Engine::Vector3 a, Engine::Vector3 b, float margin);
    static bool Approximately(Engine::Quaternion a, Engine::Quaternion b, float margin);

    /// dot(value − a, b − a) / |b − a|², unclamped (beyond b it exceeds 1).
    static float InverseLerp(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 value);
};

}  // namespace KOVA
