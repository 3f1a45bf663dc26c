/*
 * Maps elapsed time to an eased fraction and converts eases to and from text. The main Evaluate
 * clamps the time, turns it into a progress u in [0, 1] and picks a formula by ease; bounce and
 * elastic eases lean on the helpers at the top. Text conversion relies on a name table built from
 * the same list as the enum. The curve overload bypasses the formulas and samples the given curve
 * instead.
 */
#include "engine/motion/Ease.h"

#include <charconv>
#include <cmath>

#include "engine/math/AnimationCurve.h"

namespace Engine::Tweening {

namespace {

// Expanded from the list that also declares the enum, so an entry's index equals its enumerator's
// value. The casts in ToString and TryParseEase depend on this.
constexpr const char* kEaseNames[] = {
#define ENGINE_TWEEN_EASE_NAME(name) #name,
    ENGINE_TWEEN_EASES(ENGINE_TWEEN_EASE_NAME)
#undef ENGINE_TWEEN_EASE_NAME
};
constexpr int kEaseCount = static_cast<int>(sizeof(kEaseNames) / sizeof(kEaseNames[0]));

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kHalfPi = 0.5f * kPi;

// Four parabolas of equal steepness k. Each later piece recentres u and adds an offset so that
// neighbours meet at 1: at u = 2/2.75 the second piece gives 0.25 + 0.75 and the third 0.0625 +
// 0.9375.
float OutBounce(float u) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (u < 1.0f / d) return k * u * u;
    if (u < 2.0f / d) {
        u -= 1.5f / d;
        return k * u * u + 0.75f;
    }
    if (u < 2.5f / d) {
        u -= 2.25f / d;
        return k * u * u + 0.9375f;
    }
    u -= 2.625f / d;
    return k * u * u + 0.984375f;
}

float InBounce(float u) { return 1.0f - OutBounce(1.0f - u); }

// The elastic phase shift for amplitude `a` (raised to 1 when smaller) and period `p`.
float ElasticShift(float& a, float p) {
    // The raised amplitude goes back through the reference, because the caller multiplies by it
    // and asin needs 1/a to be at most 1. For a = 1 both returns agree on p / 4. The shift makes a
    // * sin(-shift * 2pi / p) equal -1, which starts OutElastic at 0.
    if (a < 1.0f) {
        a = 1.0f;
        return p / 4.0f;
    }
    return p / kTwoPi * std::asin(1.0f / a);
}

}  // namespace

const char* ToString(Ease ease) {
    const int index = static_cast<int>(ease);
    return index >= 0 && index < kEaseCount ? kEaseNames[index] : kEaseNames[0];
}

bool TryParseEase(std::string_view text, Ease& out) {
    for (int i = 0; i < kEaseCount; ++i) {
        if (text == kEaseNames[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    // No name matched, so the text may be an index: "6" gives OutQuad. Comparing ptr with end
    // rejects trailing characters, as in "6x", and empty text fails in from_chars.
    int index = -1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, index);
    if (ec != std::errc{} || ptr != end || index < 0 || index >= kEaseCount) return false;
    out = static_cast<Ease>(index);
    return true;
}

float Easing::Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
    // Written as a negation so that a NaN duration also returns 1 instead of reaching the
    // division.
    if (!(duration > 0.0f)) return 1.0f;
    // Clamping to the exact ends lets the equality tests in the expo and elastic cases hit, and
    // keeps the square roots of the circ cases off negative numbers.
    if (time <= 0.0f) time = 0.0f;
    if (time >= duration) time = duration;
    const float d = duration;
    float u = time / d;
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::InSine:
            return 1.0f - std::cos(u * kHalfPi);
        case Ease::OutSine:
            return std::sin(u * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * u) - 1.0f);
        case Ease::InQuad:
            return u * u;
        case Ease::Unset:
        case Ease::Custom:
        case Ease::OutQuad:
            return -u * (u - 2.0f);
        case Ease::InOutQuad:
            // The in-out eases double u and split at 1: the first half is the in curve at half
            // height, the second a shifted out curve. Here u = 0.75 becomes 1.5, then 0.5, and
            // yields 0.875.
            u *= 2.0f;
            if (u < 1.0f) return 0.5f * u * u;
            u -= 1.0f;
            return -0.5f * (u * (u - 2.0f) - 1.0f);
        case Ease::InCubic:
            return u * u * u;
        case Ease::OutCubic:
            u -= 1.0f;
            return u * u * u + 1.0f;
        case Ease::InOutCubic:
            u *= 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u;
            u -= 2.0f;
            return 0.5f * (u * u * u + 2.0f);
        case Ease::InQuart:
            return u * u * u * u;
        case Ease::OutQuart:
            // An even power loses the sign of the shifted u, so the result is negated here, unlike
            // in the cubic and quint cases.
            u -= 1.0f;
            return -(u * u * u * u - 1.0f);
        case Ease::InOutQuart:
            u *= 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u * u;
            u -= 2.0f;
            return -0.5f * (u * u * u * u - 2.0f);
        case Ease::InQuint:
            return u * u * u * u * u;
        case Ease::OutQuint:
            u -= 1.0f;
            return u * u * u * u * u + 1.0f;
        case Ease::InOutQuint:
            u *= 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u * u * u;
            u -= 2.0f;
            return 0.5f * (u * u * u * u * u + 2.0f);
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at the start, so 0 is returned
            // explicitly; OutExpo does the same for its end.
            return time == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (u - 1.0f));
        case Ease::OutExpo:
            return time == d ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * u);
        case Ease::InOutExpo:
            if (time == 0.0f) return 0.0f;
            if (time == d) return 1.0f;
            u *= 2.0f;
            if (u < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
        case Ease::InCirc:
            return -(std::sqrt(1.0f - u * u) - 1.0f);
        case Ease::OutCirc:
            u -= 1.0f;
            return std::sqrt(1.0f - u * u);
        case Ease::InOutCirc:
            u *= 2.0f;
            if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
            u -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        case Ease::InElastic: {
            if (time == 0.0f) return 0.0f;
            if (u == 1.0f) return 1.0f;
            // The period is in the units of time, since u * d below is elapsed time again: a
            // duration of 2 gives a default period of 0.6.
            const float p = period == 0.0f ? d * 0.3f : period;
            float a = s;
            const float shift = ElasticShift(a, p);
            u -= 1.0f;
            return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u * d - shift) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (time == 0.0f) return 0.0f;
            if (u == 1.0f) return 1.0f;
            const float p = period == 0.0f ? d * 0.3f : period;
            float a = s;
            const float shift = ElasticShift(a, p);
            return a * std::pow(2.0f, -10.0f * u) * std::sin((u * d - shift) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (time == 0.0f) return 0.0f;
            u *= 2.0f;
            if (u == 2.0f) return 1.0f;
            const float p = period == 0.0f ? d * (0.3f * 1.5f) : period;
            float a = s;
            const float shift = ElasticShift(a, p);
            // Now u runs from -1 to 1, and both halves give 0.5 at the middle, where u is 0.
            u -= 1.0f;
            if (u < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * u) * std::sin((u * d - shift) * kTwoPi / p));
            return a * std::pow(2.0f, -10.0f * u) * std::sin((u * d - shift) * kTwoPi / p) * 0.5f + 1.0f;
        }
        case Ease::InBack:
            // Negative while u is below s / (s + 1), about 0.63 for the default overshoot.
            return u * u * ((s + 1.0f) * u - s);
        case Ease::OutBack:
            u -= 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            u *= 2.0f;
            // Both halves must use s2, though they would meet at 0.5 for any overshoot.
            if (u < 1.0f) return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            u -= 2.0f;
            return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(u);
        case Ease::OutBounce:
            return OutBounce(u);
        case Ease::InOutBounce:
            // Each half runs a full bounce at half height: u = 0.25 gives InBounce(0.5) * 0.5,
            // about 0.117.
            if (u < 0.5f) return InBounce(u * 2.0f) * 0.5f;
            return OutBounce(u * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the enum, which eases like OutQuad.
    return -u * (u - 2.0f);
}

float Easing::Evaluate(const AnimationCurve& curve, float time, float duration) {
    if (!(duration > 0.0f)) return curve.Evaluate(1.0f);
    // Time is not clamped here, so 3 of a duration of 2 samples the curve at 1.5.
    return curve.Evaluate(time / duration);
}

}  // namespace Engine::Tweening
