/*
 * Marks, tests and compares vectors component by component and projects a point onto a segment,
 * keeping no state between calls.
 */
#include "game/stadium/sandbox/utilities/Vector3Extensions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace KOVA {

float Vector3Extensions::NaNValue() { return std::bit_cast<float>(std::uint32_t{0x7FC00000u}); }

Engine::Vector3 Vector3Extensions::NaN() { return {NaNValue(), NaNValue(), NaNValue()}; }

// NaN is unequal even to itself, so comparing with the marker by == could not find it.
bool Vector3Extensions::IsNaN(Engine::Vector2 vector) { return std::isnan(vector.x) || std::isnan(vector.y); }

bool Vector3Extensions::IsNaN(Engine::Vector3 vector) {
    return std::isnan(vector.x) || std::isnan(vector.y) || std::isnan(vector.z);
}

// Signs count: (-5, 1, 2) gives 2.
float Vector3Extensions::GetLongestDimension(Engine::Vector3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

// A margin of 0 rejects even equal values, and a NaN on either side gives false.
bool Vector3Extensions::Approximately(float a, float b, float margin) { return std::abs(a - b) < margin; }

bool Vector3Extensions::Approximately(Engine::Vector3 a, Engine::Vector3 b, float margin) {
    return Approximately(a.x, b.x, margin) && Approximately(a.y, b.y, margin) && Approximately(a.z, b.z, margin);
}

bool Vector3Extensions::Approximately(Engine::Quaternion a, Engine::Quaternion b, float margin) {
    return Approximately(a.x, b.x, margin) && Approximately(a.y, b.y, margin) && Approximately(a.z, b.z, margin) &&
           Approximately(a.w, b.w, margin);
}

// For a = (0,0,0), b = (10,0,0), value = (5,3,0) this is 50 / 100 = 0.5; the sideways offset drops
// out. The ends must differ, or 0 / 0 gives NaN.
float Vector3Extensions::InverseLerp(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 value) {
    const Engine::Vector3 ab = b - a;
    return Engine::Vector3::Dot(value - a, ab) / Engine::Vector3::Dot(ab, ab);
}

}  // namespace KOVA
