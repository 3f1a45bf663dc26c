/*
 * Converts colours between the sRGB and linear curves, and between RGB and hue, saturation and
 * value. The curve conversions hand each of r, g and b to Mathf and copy alpha. The two HSV
 * functions mirror each other: both work with hue in sixths of the circle and scale it to or from
 * 0..1 at the edge. Alpha does not survive that trip, since RGBToHSV ignores it and HSVToRGB
 * starts from opaque white.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace Engine {

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    const float maxC = Mathf::Max(Mathf::Max(c.r, c.g), c.b);
    const float minC = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
    const float delta = maxC - minC;
    v = maxC;
    // Returning here keeps the division by maxC below away from zero.
    if (maxC <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / maxC;
    // Greys have no dominant channel, so hue is set to 0 instead of dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;  // in sixths of the circle
    // Strict comparisons settle ties: yellow (1, 1, 0) reaches the last branch and gives 1 sixth,
    // cyan (0, 1, 1) the middle one and gives 3.
    if (c.b > c.g && c.b > c.r)
        hue = 4.0f + (c.r - c.g) / delta;
    else if (c.g > c.r)
        hue = 2.0f + (c.b - c.r) / delta;
    else
        hue = (c.g - c.b) / delta;
    hue /= 6.0f;
    // Hues between magenta and red come out negative: (1, 0, 1) gives -1/6, which becomes 5/6.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color out = white;
    if (s == 0.0f) {
        out.r = out.g = out.b = v;
    } else if (v == 0.0f) {
        out.r = out.g = out.b = 0.0f;
    } else {
        if (!std::isfinite(h)) h = 0.0f;
        // A tiny negative h can round to a full turn after the subtraction; the cap keeps the
        // sector at 5 or below.
        const float hue = Mathf::Min((h - std::floor(h)) * 6.0f, 5.999999f);
        const float sector = std::floor(hue);
        // For h = 0.25, s = v = 1: hue is 1.5, sector 1, f 0.5, so q is 0.5 and the result (0.5,
        // 1, 0).
        const float f = hue - sector;
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (static_cast<int>(sector) % 6) {
            case 0:
                out.r = v;
                out.g = t;
                out.b = p;
                break;
            case 1:
                out.r = q;
                out.g = v;
                out.b = p;
                break;
            case 2:
                out.r = p;
                out.g = v;
                out.b = t;
                break;
            case 3:
                out.r = p;
                out.g = q;
                out.b = v;
                break;
            case 4:
                out.r = t;
                out.g = p;
                out.b = v;
                break;
            default:
                out.r = v;
                out.g = p;
                out.b = q;
                break;
        }
        if (!hdr) {
            out.r = Mathf::Clamp01(out.r);
            out.g = Mathf::Clamp01(out.g);
            out.b = Mathf::Clamp01(out.b);
        }
    }
    return out;
}

}  // namespace Engine
