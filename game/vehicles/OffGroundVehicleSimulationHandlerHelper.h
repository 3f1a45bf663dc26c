// The off-ground simulation's launch of a car.
// Stand-in: the flight itself (its path, its landing).
// It records the launch on the car and asks for KNOCK_OUT.
#pragma once

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class TRVehicleBase;

class OffGroundVehicleSimulationHandlerHelper {
public:
    static void SetLaunchVelocity(TRVehicleBase* vehicleBase, Engine::Vector3 forward, float trajectoryAngle,
                                  float tilesLaunchDistance, bool includeMinimumTileDistance);
};

}  // namespace Tamsel::Racing
