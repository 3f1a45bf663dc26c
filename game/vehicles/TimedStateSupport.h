// What the timed states (the timed stop, the jams and crushes) share: the
// follower they hand the car to when their time is up (the race's or the
// builder's, or back to the autopilot they interrupted) and the shake of the
// car's racing camera at their start.
#pragma once

#include <string>

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleContext;

/// The state before the running one was AUTOPILOT.
bool InterruptedAutopilot(const VehicleContext& context);
/// Asks for the follower: AUTOPILOT after autopilot, else the race's or the builder's.
void SetTimedFollower(VehicleContext& context, bool interruptedAutopilot, const std::string& racingFollower,
                      const std::string& builderFollower);
/// In a race, shakes the car's racing camera by (s, s, s) for `duration` seconds.
void ShakeRacingCamera(VehicleComponent* vehicle, float strength, float duration);

}  // namespace Tamsel::Racing
