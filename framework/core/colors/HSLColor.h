// A colour as hue (degrees, 0..360), saturation, lightness and alpha (each
// 0..1), with exact conversions to and from the engine's RGBA colour. Every
// value is clamped into its range when set.
#pragma once

#include "engine/math/Color.h"

namespace Tamsel::Colors {

class HSLColor {
public:
    HSLColor() = default;
    HSLColor(float h, float s, float l, float a);
    /// Opaque.
    HSLColor(float h, float s, float l);
    /// From an RGBA colour (implicit, like the engine's conversions).
    HSLColor(Engine::Color c);  // NOLINT

    float H() const { return _h; }
    void SetH(float value);
    float S() const { return _s; }
    void SetS(float value);
    float L() const { return _l; }
    void SetL(float value);
    float A() const { return _a; }
    void SetA(float value);

    static HSLColor FromRGBA(Engine::Color c);
    Engine::Color ToRGBA() const;
    operator Engine::Color() const { return ToRGBA(); }  // NOLINT

private:
    float _h = 0.0f;
    float _s = 0.0f;
    float _l = 0.0f;
    float _a = 0.0f;
};

}  // namespace Tamsel::Colors
