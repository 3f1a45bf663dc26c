// Inversion of 8-bit colours.
#pragma once

#include <cstdint>

#include "engine/math/Color32.h"

namespace Tamsel::Extensions {

class Color32Extensions {
public:
    Color32Extensions() = delete;

    /// (255 - r, 255 - g, 255 - b), with alpha 255 - a when asked, else unchanged.
    static Engine::Color32 Invert(Engine::Color32 self, bool includeAlpha) {
        auto flip = [](std::uint8_t v) { return static_cast<std::uint8_t>(255 - v); };
        return {flip(self.r), flip(self.g), flip(self.b), includeAlpha ? flip(self.a) : self.a};
    }
};

}  // namespace Tamsel::Extensions
