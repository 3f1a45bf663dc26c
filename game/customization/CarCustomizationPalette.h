// The editor's 26 colours: each swatch's item id (RRGGBB) and the ramp value
// the car's materials receive for it, 0.50 to 1.00 in steps of 0.02. The
// car shader turns a ramp value back into its colour.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Tamsel::Racing {

class CarCustomizationPalette {
public:
    CarCustomizationPalette() = delete;

    /// Colour key to ramp value.
    static const std::map<std::string, float, std::less<>>& ColorToRamp();
    /// The palette colour nearest to a ramp value (the first colour below 0.50).
    static Engine::Color RampToColor(float ramp);
    /// The colour a key names ("FF7800"); black for a malformed key.
    static Engine::Color KeyToColor(std::string_view key);
};

}  // namespace Tamsel::Racing
