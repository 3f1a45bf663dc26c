// What the race reads of a car's countdown state: how far the player has
// pumped the launch lever (the cameras), and the launch boost it earned
// (the start, which launches a car with one). The countdown state answers it.
#pragma once

namespace Tamsel::Racing {

class IVehicleLaunchRatio {
public:
    virtual ~IVehicleLaunchRatio() = default;
    /// 0 (no pumps) to 1 (the full launch boost).
    virtual float CurrentBoostRatio() const = 0;
    /// The launch boost earned when the countdown ended: 0 for none.
    virtual float LaunchBoostRatio() const = 0;
};

}  // namespace Tamsel::Racing
