#include "game/vehicles/VehicleMTSquashedCollisionState.h"

namespace Tamsel::Racing {

void VehicleMTSquashedCollisionState::StartState() {
    if (!IsVehicleInvulnerable()) {
        VehicleCrushedState::StartState();
        return;
    }
    // Spared before any shake: the state starts as a plain one and ends at once.
    VehicleState::StartState();
    SpareInvulnerableVehicle();
}

}  // namespace Tamsel::Racing
