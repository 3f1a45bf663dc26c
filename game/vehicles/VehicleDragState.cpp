/*
 * Resets the vehicle parameters and then switches the simulation to its NONE mode, and does
 * nothing when the car has no context or no simulation controller.
 */
#include "game/vehicles/VehicleDragState.h"

#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

void VehicleDragState::UpdateSimulationController() {
    const VehicleContext* context = CurrentVehicleContext();
    VehicleSimulationController* simulation = context != nullptr ? context->GetVehicleSimulationController() : nullptr;
    if (simulation == nullptr) return;
    simulation->ResetVehicleParameters();
    simulation->ChangeSimulationMode(eSimulationMode::NONE);
}

}  // namespace Tamsel::Racing
