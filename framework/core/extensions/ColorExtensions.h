// Inversion and premultiplied alpha of floating-point colours. (The colour
// functions worked in HSL live in Tamsel::Colors.)
#pragma once

#include "engine/math/Color.h"

namespace Tamsel::Extensions {

class ColorExtensions {
public:
    ColorExtensions() = delete;

    /// (1 - r, 1 - g, 1 - b), with alpha 1 - a when asked, else unchanged.
    static Engine::Color Invert(Engine::Color self, bool includeAlpha) {
        return {1.0f - self.r, 1.0f - self.g, 1.0f - self.b, includeAlpha ? 1.0f - self.a : self.a};
    }
    /// (r a, g a, b a, a).
    static Engine::Color Premultiply(Engine::Color self) {
        return {self.r * self.a, self.g * self.a, self.b * self.a, self.a};
    }
};

}  // namespace Tamsel::Extensions
