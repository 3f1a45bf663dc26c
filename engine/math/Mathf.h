// The float helpers that gameplay code reaches for every frame
// (clamping, interpolation, angle wrapping, damping, rounding, noise).
// All maths is in 32-bit floats; angles are in degrees unless a name says
// otherwise. The rules for approximate equality, wrapping and damping live
// here and nowhere else.
#pragma once

#include <cfloat>
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace Engine {

struct Mathf final {
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal, 1.401298e-45).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // Plain wrappers in float.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // Smallest / largest of a list; 0 for an empty list.
    static constexpr float Min(std::initializer_list<float> values);
    static constexpr float Max(std::initializer_list<float> values);
    static constexpr int Min(std::initializer_list<int> values);
    static constexpr int Max(std::initializer_list<int> values);

    // Mixed int/float arguments work in float, as the scripts expect.
    template <typename A, typename B>
        requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
                 !(std::is_same_v<A, B> && (std::is_same_v<A, float> || std::is_same_v<A, int>)))
    static constexpr float Min(A a, B b) { return Min(static_cast<float>(a), static_cast<float>(b)); }
    template <typename A, typename B>
        requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
                 !(std::is_same_v<A, B> && (std::is_same_v<A, float> || std::is_same_v<A, int>)))
    static constexpr float Max(A a, B b) { return Max(static_cast<float>(a), static_cast<float>(b)); }

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max);
    static constexpr int Clamp(int value, int min, int max);
    template <typename A, typename B, typename C>
        requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>&& std::is_arithmetic_v<C> &&
                 !(std::is_same_v<A, B> && std::is_same_v<B, C> &&
                   (std::is_same_v<A, float> || std::is_same_v<A, int>)))
    static constexpr float Clamp(A value, B min, C max) {
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }
    static constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Lerp that takes the short way round 360 degrees.
    static float LerpAngle(float a, float b, float t);
    // Where `value` lies between a and b, in [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value);
    static constexpr float SmoothStep(float from, float to, float t);
    static float Gamma(float value, float absmax, float gamma);

    // Moves current towards target by at most maxDelta (negative moves away).
    static constexpr float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * FLT_EPSILON).
    static constexpr bool Approximately(float a, float b);

    // Critically damped spring towards target; never overshoots it. A frame
    // time of zero or less leaves current and the velocity untouched.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                                 float deltaTime);

    // t wrapped into [0, length]; 0 when length is not positive.
    static float Repeat(float t, float length);
    // t bounced back and forth in [0, length].
    static float PingPong(float t, float length);
    // Shortest signed difference target - current in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);

    // Round half to even; the *ToInt forms saturate at the int range and give 0 for NaN.
    static float Round(float f);
    static int RoundToInt(float f) { return ToInt(Round(f)); }
    static int FloorToInt(float f) { return ToInt(std::floor(f)); }
    static int CeilToInt(float f) { return ToInt(std::ceil(f)); }
    static int ToInt(float f);

    // The smallest power of two >= value (0 for values <= 0; capped at 2^30).
    static constexpr int NextPowerOfTwo(int value);
    // The nearest power of two; ties go up.
    static constexpr int ClosestPowerOfTwo(int value);
    // True for 1, 2, 4, ...; false for 0 and negative values.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

    // sRGB transfer curves.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

    // Smooth 2D gradient noise in [0, 1], repeating every 256 units.
    static float PerlinNoise(float x, float y);
};

constexpr float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v < m ? v : m;
    return m;
}

constexpr float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v > m ? v : m;
    return m;
}

constexpr int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v < m ? v : m;
    return m;
}

constexpr int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v > m ? v : m;
    return m;
}

constexpr float Mathf::Clamp(float value, float min, float max) {
    if (value < min)
        value = min;
    else if (value > max)
        value = max;
    return value;
}

constexpr int Mathf::Clamp(int value, int min, int max) {
    if (value < min)
        value = min;
    else if (value > max)
        value = max;
    return value;
}

constexpr float Mathf::InverseLerp(float a, float b, float value) {
    if (a != b) return Clamp01((value - a) / (b - a));
    return 0.0f;
}

constexpr float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

constexpr float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

constexpr bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), FLT_EPSILON * 8.0f);
}

constexpr int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value > (1 << 30)) return 1 << 30;
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

constexpr int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    const int next = NextPowerOfTwo(value);
    const int prev = next >> 1;
    if (next < value) return next;  // past the largest power we can represent
    return (value - prev < next - value) ? prev : next;
}

}  // namespace Engine
