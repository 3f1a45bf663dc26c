/*
 * Converts between RGB and hue, saturation and lightness. The constructors from channels go
 * through the clamping setters, and the one from a colour goes through FromRGBA, so stored values
 * stay in range. WrapHue serves both directions, while Channel rebuilds one RGB channel from the
 * hue.
 */
#include "framework/core/colors/HSLColor.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Tamsel::Colors {

namespace {

/// A hue brought into 0..360.
float WrapHue(float hue) {
    // Taking off whole turns maps -30 to 330 and 390 to 30. Rounding can turn a tiny negative hue
    // into 360 itself, which Channel treats like 0: both give p.
    hue -= 360.0f * std::floor(hue / 360.0f);
    return Engine::Mathf::Clamp(hue, 0.0f, 360.0f);
}

// The channel climbs from p to q over 0..60, stays at q until 180, falls back by 240 and then
// rests at p.
float Channel(float p, float q, float hue) {
    hue = WrapHue(hue);
    if (hue < 60.0f) return p + (q - p) * hue / 60.0f;
    if (hue < 180.0f) return q;
    if (hue < 240.0f) return p + (q - p) * (240.0f - hue) / 60.0f;
    return p;
}

}  // namespace

HSLColor::HSLColor(float h, float s, float l, float a) {
    SetH(h);
    SetS(s);
    SetL(l);
    SetA(a);
}

HSLColor::HSLColor(float h, float s, float l) : HSLColor(h, s, l, 1.0f) {}

HSLColor::HSLColor(Engine::Color c) : HSLColor(FromRGBA(c)) {}

// Hue is clamped, not wrapped: 370 becomes 360, not 10, so callers wrap first.
void HSLColor::SetH(float value) { _h = Engine::Mathf::Clamp(value, 0.0f, 360.0f); }
void HSLColor::SetS(float value) { _s = Engine::Mathf::Clamp01(value); }
void HSLColor::SetL(float value) { _l = Engine::Mathf::Clamp01(value); }
void HSLColor::SetA(float value) { _a = Engine::Mathf::Clamp01(value); }

HSLColor HSLColor::FromRGBA(Engine::Color c) {
    const float min = std::min({c.r, c.g, c.b});
    const float max = std::max({c.r, c.g, c.b});
    const float l = (min + max) / 2.0f;
    float h = 0.0f;
    float s = 0.0f;
    // Greys keep hue and saturation 0; this test also avoids dividing by a zero `d`. For (1, 0.5,
    // 0), l is 0.5, s is 1 and h is 0.5 * 60 = 30. With red largest and blue above green h is
    // negative, hence the wrap.
    if (min != max) {
        const float d = max - min;
        s = l <= 0.5f ? d / (min + max) : d / (2.0f - max - min);
        if (c.r == max)
            h = (c.g - c.b) / d;
        else if (c.g == max)
            h = (c.b - c.r) / d + 2.0f;
        else
            h = (c.r - c.g) / d + 4.0f;
        h = WrapHue(h * 60.0f);
    }
    return HSLColor(h, s, l, c.a);
}

Engine::Color HSLColor::ToRGBA() const {
    // q is the highest channel and p the lowest, with l halfway between. Hue 30, s 1, l 0.5 gives
    // q = 1 and p = 0; the hues 150, 30 and -90 then yield (1, 0.5, 0).
    const float q = _l <= 0.5f ? _l * (1.0f + _s) : _l + _s - _l * _s;
    const float p = 2.0f * _l - q;
    if (_s == 0.0f) return {_l, _l, _l, _a};
    return {Channel(p, q, _h + 120.0f), Channel(p, q, _h), Channel(p, q, _h - 120.0f), _a};
}

}  // namespace Tamsel::Colors
