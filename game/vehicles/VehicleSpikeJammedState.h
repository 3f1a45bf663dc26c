// A jam by spikes: the jam with data of its own.
#pragma once

#include "game/vehicles/VehicleJammedState.h"

namespace Tamsel::Racing {

class VehicleSpikeJammedState : public VehicleJammedState {
public:
    explicit VehicleSpikeJammedState(eVehicleStateID id = eVehicleStateID::SPIKE_JAMMED) : VehicleJammedState(id) {}
};

}  // namespace Tamsel::Racing
