/*
 * Decides whether a receiver may hold a car, and holds it. A receiver goes from car to follower
 * for its test, the test goes back from follower to car to read the state, and the hold step then
 * sets or extends it. The test must come first, as the hold step does not look at the excluded
 * state.
 */
#include "game/tracks/collision/CollisionReceiversSupport.h"

#include "game/grid/GridObject.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/vehicles/TRVehicleBase.h"

namespace Tamsel::Racing {

bool CollisionReceiversIsInState(const VehicleComponent& car, eVehicleStateID state) {
    // The optional is tested before it is read, so a car without a current state counts as no
    // match.
    const std::optional<eVehicleStateID> current = car.GetVehicleContext()->CurrentStateID();
    return current && *current == state;
}

const VehicleComponent* CollisionReceiversCarOf(const CollisionCastReceiver::VehicleBase* vehicle) {
    const auto* follower = dynamic_cast<const TRVehicleBase*>(vehicle);
    return follower != nullptr ? follower->GetVehicleComponent() : nullptr;
}

bool CollisionReceiversCanHold(bool baseTest, const CollisionCastReceiver::VehicleBase* vehicle,
                               eVehicleStateID excluded) {
    if (!baseTest || vehicle == nullptr || vehicle->CurrentTrackPath() == nullptr) return false;
    const VehicleComponent* car = CollisionReceiversCarOf(vehicle);
    // A follower with no car behind it passes, because there is no state to compare.
    return car == nullptr || !CollisionReceiversIsInState(*car, excluded);
}

void CollisionReceiversHold(VehicleComponent& car, eVehicleStateID state) {
    if (CollisionReceiversIsInState(car, state))
        car.GetVehicleContext()->ExtendState();
    else
        car.GetVehicleContext()->SetState(state);
}

const CollisionCastReceiver::VehicleBase* CollisionReceiversFollowerOf(const VehicleComponent* car) {
    return car != nullptr ? car->VehicleBase() : nullptr;
}

}  // namespace Tamsel::Racing
