// The race interface's lap counter: the names of its number sprites.
// Stand-in: the race interface's lap counter and its animations (Race HUD).
// It keeps what the lap-count hologram asks of it: the large number sprite of
// a lap, "LapNumberLarge_" and the number, in the lap-count piece's atlas.
#pragma once

#include <string>

namespace Tamsel::Racing {

class RacingLapsUIHandler {
public:
    RacingLapsUIHandler() = delete;

    static std::string GetLargeNumberSpriteName(int number) {
        return std::string("LapNumberLarge_").append(std::to_string(number));
    }
};

}  // namespace Tamsel::Racing
