// A jam: the timed hold with its data (its held velocity, duration, curves
// and follower); the spike jam is the same with other data.
#pragma once

#include "game/vehicles/VehicleSpecialStatusState.h"

namespace Tamsel::Racing {

class VehicleJammedState : public VehicleSpecialStatusState {
public:
    explicit VehicleJammedState(eVehicleStateID id = eVehicleStateID::JAMMED) : VehicleSpecialStatusState(id) {}
};

}  // namespace Tamsel::Racing
