// The race's debug buttons, as far as the race's code feeds them.
// Stand-in: the debug buttons themselves (their panel and the values they show and change).
// The finger steering publishes the full-range ratio of its screen-size
// entry here every frame, and clears it when it goes.
#pragma once

#include <optional>

namespace Tamsel::Racing {

class RacingModeDebugButtons {
public:
    /// The finger steering's current full-range ratio, when one runs.
    static inline std::optional<float> s_FingerSteeringScreenRatio;
};

}  // namespace Tamsel::Racing
