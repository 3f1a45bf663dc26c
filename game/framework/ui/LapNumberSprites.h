// The names of the lap-number sprites in the HUD atlas: small digits for the
// lap counter, large ones for the finish line's lap hologram.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Racing {

class LapNumberSprites {
public:
    LapNumberSprites() = delete;

    /// "UI_{0}Small" with the number.
    static std::string GetSmallNumberSpriteName(int number) {
        return std::string("UI_").append(std::to_string(number)).append("Small");
    }
    /// "UI_{0}_GS" with the number.
    static std::string GetLargeNumberSpriteName(int number) {
        return std::string("UI_").append(std::to_string(number)).append("_GS");
    }
};

}  // namespace Tamsel::Racing
