#include "game/vehicles/VehicleTempInvincibleState.h"

namespace Tamsel::Racing {

void VehicleTempInvincibleState::EndState() {
    StopInvulnerabilityEffect();
    VehicleSpeedBoostState::EndState();
}

void VehicleTempInvincibleState::CancelState() {
    VehicleSpeedBoostState::CancelState();
    // Replaced before its end: the effect the endless boost started goes too (a shield keeps its own).
    StopInvulnerabilityEffect();
}

}  // namespace Tamsel::Racing
