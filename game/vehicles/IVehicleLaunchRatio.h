// What the race's cameras read of a car's countdown state: how far the
// player has pumped the launch lever. The countdown state answers it.
#pragma once

namespace Tamsel::Racing {

class IVehicleLaunchRatio {
public:
    virtual ~IVehicleLaunchRatio() = default;
    /// 0 (no pumps) to 1 (the full launch boost).
    virtual float CurrentBoostRatio() const = 0;
};

}  // namespace Tamsel::Racing
