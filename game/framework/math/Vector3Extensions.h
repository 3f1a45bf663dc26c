// Vector tests the game shares: the "unset position" marker (a vector of
// NaNs), approximate comparison with a margin, the longest dimension and the
// position of a point along a segment.
#pragma once

#include <cmath>
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    /// (NaN, NaN, NaN): marks a position as unset.
    static Engine::Vector3 NaN() {
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan};
    }
    static bool IsNaN(const Engine::Vector2& v) { return std::isnan(v.x) || std::isnan(v.y); }
    static bool IsNaN(const Engine::Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

    /// The largest of x, y and z (signed).
    static float GetLongestDimension(const Engine::Vector3& v) { return std::fmax(v.x, std::fmax(v.y, v.z)); }

    /// Every component differs by strictly less than the margin.
    static bool Approximately(float a, float b, float margin) { return std::fabs(a - b) < margin; }
    static bool Approximately(const Engine::Vector3& a, const Engine::Vector3& b, float margin) {
        return Approximately(a.x, b.x, margin) && Approximately(a.y, b.y, margin) && Approximately(a.z, b.z, margin);
    }
    static bool Approximately(const Engine::Quaternion& a, const Engine::Quaternion& b, float margin) {
        return Approximately(a.x, b.x, margin) && Approximately(a.y, b.y, margin) && Approximately(a.z, b.z, margin) &&
               Approximately(a.w, b.w, margin);
    }

    /// Where the value's projection lies along a -> b: 0 at a, 1 at b, unclamped.
    static float InverseLerp(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& value) {
        const Engine::Vector3 ab = b - a;
        return Engine::Vector3::Dot(ab, value - a) / Engine::Vector3::Dot(ab, ab);
    }
};

}  // namespace Tamsel::Racing
