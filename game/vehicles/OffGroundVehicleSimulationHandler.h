// The handler of the car's off-ground mode: a flight along a precomputed path.
// Stand-in: the flight's computation and playback (its path, its landing on a track or the ground, its bounces).
// It keeps the base handler's behaviour: its simulation starts and ends, and
// its frame time.
#pragma once

#include "game/vehicles/BaseVehicleSimulationHandler.h"

namespace Tamsel::Racing {

class OffGroundVehicleSimulationHandler : public BaseVehicleSimulationHandler {};

}  // namespace Tamsel::Racing
