// Colour functions on the engine's colours: lighter, darker, more or less
// saturated (worked in HSL), a grey by luminosity, the engine's text form
// "RGBA(r, g, b, a)" read back, and six-digit hexadecimal text both ways.
// Bad text is logged and gives a fixed colour.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace Tamsel::Colors {

class ColorExtensions {
public:
    ColorExtensions() = delete;

    /// The grey (v, v, v, alpha) with v = 0.21 r + 0.71 g + 0.07 b.
    static Engine::Color ToLuminosity(Engine::Color color);
    /// Lightness scaled down by `amount` (0 keeps it, 1 gives black).
    static Engine::Color Darken(Engine::Color color, float amount);
    /// Lightness moved towards 1 by `amount`.
    static Engine::Color Lighten(Engine::Color color, float amount);
    static Engine::Color Desaturate(Engine::Color color, float amount);
    static Engine::Color Saturate(Engine::Color color, float amount);
    static Engine::Color32 Darken(Engine::Color32 color, float amount);
    static Engine::Color32 Lighten(Engine::Color32 color, float amount);

    /// Reads "name(r, g, b, a)"; anything else is logged and gives white.
    /// The colour extended is not used.
    static Engine::Color Parse(Engine::Color color, std::string_view colorString);
    /// Reads "RRGGBB"; a text of another length or with a pair that is not
    /// hexadecimal is logged and gives (0, 0, 0, 0).
    static Engine::Color FromHex(std::string_view hex, float alpha = 1.0f);
    /// "RRGGBB" in upper case, each channel times 255 truncated (and kept
    /// within 0..255); alpha is not written.
    static std::string ToHex(Engine::Color color);
};

}  // namespace Tamsel::Colors
