// The car's grid object is off the grid (the builder drags it): no
// simulation runs and its parameters are reset.
#pragma once

#include "game/vehicles/VehicleState.h"

namespace Tamsel::Racing {

class VehicleDragState : public VehicleState {
public:
    explicit VehicleDragState(eVehicleStateID id = eVehicleStateID::DRAG) : VehicleState(id) {}

protected:
    void UpdateSimulationController() override;
};

}  // namespace Tamsel::Racing
