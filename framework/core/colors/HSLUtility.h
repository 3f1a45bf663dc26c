// Averages of colours worked in HSL: hues go the short way round the colour
// circle, so the mean of red-ish hues 350 and 10 is 0, not 180.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "framework/core/colors/HSLColor.h"

namespace Tamsel::Colors {

class HSLUtility {
public:
    HSLUtility() = delete;

    /// The interpolation from color1 (t = 0) to color2 (t = 1).
    static HSLColor Average(HSLColor color1, HSLColor color2, float t = 0.5f);
    static Engine::Color AverageColor(Engine::Color color1, Engine::Color color2, float t = 0.5f);
    /// The circular mean of the hues and the plain means of the rest; an
    /// empty list gives not-a-number channels.
    static HSLColor Average(std::span<const HSLColor> colors);
    /// The same over RGBA colours; white for none.
    static Engine::Color AverageColor(std::span<const Engine::Color> colors);
};

}  // namespace Tamsel::Colors
