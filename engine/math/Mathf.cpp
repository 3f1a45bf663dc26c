/*
 * Implements the Mathf helpers that are not inline: angle wrapping, damping, rounding, sRGB curves
 * and gradient noise. The angle functions rest on Repeat, which wraps a difference into one turn
 * before it is folded to the short way round; the angle forms of movement and damping then shift
 * the target next to current and reuse the plain versions. Noise reads a permutation table that is
 * built on first use and constant afterwards.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Engine {

// The result is not wrapped back: from 350 to 10 at t = 0.5 delta is 20, so it returns 360.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

// Works on the magnitude and restores the sign, because pow of a negative base with a fractional
// exponent is NaN. Magnitudes above absmax pass through unchanged.
float Mathf::Gamma(float value, float absmax, float gamma) {
    const bool negative = value < 0.0f;
    const float absval = Abs(value);
    if (absval > absmax) return negative ? -absval : absval;
    const float result = std::pow(absval / absmax, gamma) * absmax;
    return negative ? -result : result;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float deltaAngle = DeltaAngle(current, target);
    // Returns the target exactly as given: 350 towards 10 with maxDelta 30 yields 10, not 370. A
    // negative maxDelta never passes this test, so it goes on to move away.
    if (-maxDelta < deltaAngle && deltaAngle < maxDelta) return target;
    target = current + deltaAngle;
    return MoveTowards(current, target, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Written as a negation so that a NaN time step also leaves everything alone.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp; at x = 1 it gives about 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;

    // Limit the speed.
    const float maxChange = maxSpeed * smoothTime;
    // The target is pulled in to match the limited change. From 0 to 10 with maxSpeed 4 and
    // smoothTime 0.5, change becomes -2 and the working target 2, hence the saved originalTo for
    // the final check.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // Never pass the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// Floor rounds down, so negatives wrap upwards: -30 over 360 gives 330. The clamp absorbs rounding
// error, which is why length itself can be returned.
float Mathf::Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a repeat of twice the length: t = 5 with length 3 stays 5 and gives 3 - 2 = 1.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Ties go to the even side for negatives too: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
float Mathf::Round(float f) {
    if (!std::isfinite(f)) return f;
    const float lower = std::floor(f);
    const float diff = f - lower;
    if (diff < 0.5f) return lower;
    if (diff > 0.5f) return lower + 1.0f;
    // Exactly half way: pick the even neighbour.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::ToInt(float f) {
    if (std::isnan(f)) return 0;
    // Casting an out-of-range float to int is undefined, so both ends are handled before the cast.
    if (f >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    if (value < 1.0f) return std::pow((value + 0.055f) / 1.055f, 2.4f);
    if (value == 1.0f) return 1.0f;
    return std::pow(value, 2.2f);
}

// Negative input becomes 0 here, whereas GammaToLinearSpace keeps its sign, so negatives do not
// survive a round trip.
float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return 12.92f * value;
    if (value < 1.0f) return 1.055f * std::pow(value, 0.4166667f) - 0.055f;
    if (value == 1.0f) return 1.0f;
    return std::pow(value, 0.45454545f);
}

namespace {

// A fixed shuffle of 0..255, repeated once so lookups never wrap.
const std::array<std::uint8_t, 512>& NoisePermutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 512> p{};
        for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x9E3779B9u;
        // A Fisher-Yates shuffle with a fixed starting state, so the noise is the same on every
        // run; changing the state or shifts changes all noise output.
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
            std::swap(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(j)]);
        }
        for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i + 256)] = p[static_cast<std::size_t>(i)];
        return p;
    }();
    return table;
}

// Rises from 0 to 1 with zero first and second derivatives at both ends, so neighbouring cells
// join without visible seams.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// Dot product of the lattice gradient picked by `hash` with (x, y); eight unit directions.
double PerlinGradient(std::uint8_t hash, double x, double y) {
    constexpr double d = 0.70710678118654752;
    switch (hash & 7) {
        case 0:
            return x;
        case 1:
            return -x;
        case 2:
            return y;
        case 3:
            return -y;
        case 4:
            return (x + y) * d;
        case 5:
            return (-x + y) * d;
        case 6:
            return (x - y) * d;
        default:
            return (-x - y) * d;
    }
}

// Wraps in double before the cast, since a large cell number may not fit an int. Cell -1 maps to
// 255.
int LatticeIndex(double cell) { return static_cast<int>(cell - 256.0 * std::floor(cell / 256.0)) & 255; }

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.0f;
    const auto& p = NoisePermutation();
    const double fx = std::floor(static_cast<double>(x));
    const double fy = std::floor(static_cast<double>(y));
    const double dx = static_cast<double>(x) - fx;
    const double dy = static_cast<double>(y) - fy;
    const int xi = LatticeIndex(fx);
    const int yi = LatticeIndex(fy);
    const auto at = [&p](int i) { return p[static_cast<std::size_t>(i)]; };

    // Hashes the four cell corners. The largest index is 255 + 255 + 1 = 511, the last entry of
    // the doubled table.
    const std::uint8_t aa = at(at(xi) + yi);
    const std::uint8_t ab = at(at(xi) + yi + 1);
    const std::uint8_t ba = at(at(xi + 1) + yi);
    const std::uint8_t bb = at(at(xi + 1) + yi + 1);

    const double u = Fade(dx);
    const double v = Fade(dy);
    // Each corner's gradient is dotted with the offset from that corner. At whole coordinates the
    // offset and both fades are 0, so the noise there is exactly 0.5.
    const double x1 = PerlinGradient(aa, dx, dy) + u * (PerlinGradient(ba, dx - 1.0, dy) - PerlinGradient(aa, dx, dy));
    const double x2 = PerlinGradient(ab, dx, dy - 1.0) +
                      u * (PerlinGradient(bb, dx - 1.0, dy - 1.0) - PerlinGradient(ab, dx, dy - 1.0));
    const double n = x1 + v * (x2 - x1);  // within [-1/sqrt(2), 1/sqrt(2)]
    return Clamp01(static_cast<float>(0.5 + n * 0.70710678118654752));
}

}  // namespace Engine
