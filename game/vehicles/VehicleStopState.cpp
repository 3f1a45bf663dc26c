/*
 * Holds the car still by resetting its simulation on start and locking the follower, which
 * cancelling or ending unlocks again through the shared ProcessStateEnded. The simulation and the
 * follower are fetched from the current context at each use, and a missing one is skipped.
 */
#include "game/vehicles/VehicleStopState.h"

#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

void VehicleStopState::UpdateSimulationController() { ResetAndStepSimulation(true); }

void VehicleStopState::StartState() {
    VehicleState::StartState();
    ResetAndStepSimulation(false);
    if (TRVehicleBase* follower = Follower()) follower->SetMovementLocked(true);
}

void VehicleStopState::CancelState() {
    VehicleState::CancelState();
    ProcessStateEnded();
}

void VehicleStopState::EndState() {
    EndStateLeavingFirst([this] { ProcessStateEnded(); });
}

// Virtual and reached from both ways out, so a derived state adds its own clean-up here once and
// must still call this version for the unlock.
void VehicleStopState::ProcessStateEnded() {
    if (TRVehicleBase* follower = Follower()) follower->SetMovementLocked(false);
}

void VehicleStopState::ResetAndStepSimulation(bool noMaxVelocity) {
    const VehicleContext* context = CurrentVehicleContext();
    VehicleSimulationController* simulation = context != nullptr ? context->GetVehicleSimulationController() : nullptr;
    if (simulation == nullptr) return;
    simulation->ResetVehicleParameters();
    // Set between the reset and the step, so the step of no time already runs with the limit of 0.
    if (noMaxVelocity) simulation->SetMaxVelocity(0.0f);
    simulation->UpdateSimulationController(0.0f);
}

TRVehicleBase* VehicleStopState::Follower() const {
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    return vehicle != nullptr ? vehicle->VehicleBase() : nullptr;
}

}  // namespace Tamsel::Racing
