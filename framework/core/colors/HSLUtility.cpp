/*
 * Averages colours in HSL with two methods for the hue. A pair is interpolated along the shorter
 * arc; a list has its hues summed as unit vectors, whose direction is the mean. The RGBA versions
 * convert, call the HSL ones and convert back.
 */
#include "framework/core/colors/HSLUtility.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Tamsel::Colors {

HSLColor HSLUtility::Average(HSLColor color1, HSLColor color2, float t) {
    float h1 = color1.H();
    float h2 = color2.H();
    // Compares the distance as given with the distances after lifting either hue by a full turn.
    // For 350 and 10 they are 700, 340 and 20, so the second becomes 370, the midpoint 360, and
    // fmod makes it 0. On a tie, as with 0 and 180, neither hue is lifted.
    const float wrapFirst = std::fabs(h1 + 360.0f - h2);
    const float direct = std::fabs(h1 - h2);
    const float wrapSecond = std::fabs(h1 - (h2 + 360.0f));
    if (wrapSecond < wrapFirst && wrapSecond < direct)
        h2 += 360.0f;
    else if (wrapFirst < direct)
        h1 += 360.0f;
    const float hue = std::fmod(h1 + (h2 - h1) * t, 360.0f);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return HSLColor(hue, mix(color1.S(), color2.S()), mix(color1.L(), color2.L()), mix(color1.A(), color2.A()));
}

// A grey takes part with hue 0: halfway between white and pure blue (240) the hue is 300.
Engine::Color HSLUtility::AverageColor(Engine::Color color1, Engine::Color color2, float t) {
    return Average(HSLColor::FromRGBA(color1), HSLColor::FromRGBA(color2), t).ToRGBA();
}

HSLColor HSLUtility::Average(std::span<const HSLColor> colors) {
    float sumSin = 0.0f, sumCos = 0.0f, sumS = 0.0f, sumL = 0.0f, sumA = 0.0f;
    for (const HSLColor& c : colors) {
        const float radians = c.H() * Engine::Mathf::PI / 180.0f;
        sumSin += std::sin(radians);
        sumCos += std::cos(radians);
        sumS += c.S();
        sumL += c.L();
        sumA += c.A();
    }
    const float count = static_cast<float>(colors.size());
    float hue = std::fmod(std::atan2(sumSin / count, sumCos / count) * 180.0f / Engine::Mathf::PI, 360.0f);
    // atan2 answers within -180..180, so hues 350 and 340 give -15, which becomes 345. Without
    // this the setter would clamp it to 0. Opposite hues cancel out, leaving rounding error to
    // pick the direction.
    if (hue < 0.0f) hue += 360.0f;
    return HSLColor(hue, sumS / count, sumL / count, sumA / count);
}

Engine::Color HSLUtility::AverageColor(std::span<const Engine::Color> colors) {
    // Returns before the mean, which would divide by a count of zero.
    if (colors.empty()) return Engine::Color::white;
    std::vector<HSLColor> hsl;
    hsl.reserve(colors.size());
    for (const Engine::Color& c : colors) hsl.push_back(HSLColor::FromRGBA(c));
    return Average(std::span<const HSLColor>(hsl)).ToRGBA();
}

}  // namespace Tamsel::Colors
