/*
 * Puts a car that hits the barrier into STOP_WITH_TIMER through the shared hold helper, once
 * CanTrigger has accepted the car's follower.
 */
#include "game/tracks/collision/StopCollider.h"

#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionReceiversSupport.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void StopCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car != nullptr && CanTrigger(CollisionReceiversFollowerOf(car)))
        CollisionReceiversHold(*car, eVehicleStateID::STOP_WITH_TIMER);
}

bool StopCollider::CanTrigger(const VehicleBase* vehicle) const {
    // The base is called by its qualified name, as a plain CanTrigger call would come back here
    // without end; its answer goes to the helper together with CRUSHED.
    return CollisionReceiversCanHold(CollisionCastReceiver::CanTrigger(vehicle), vehicle, eVehicleStateID::CRUSHED);
}

}  // namespace Tamsel::Racing
