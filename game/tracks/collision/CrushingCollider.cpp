/*
 * Puts a car reported by a cast into CRUSHED, taking both the test and the state change from the
 * shared support functions.
 */
#include "game/tracks/collision/CrushingCollider.h"

#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionReceiversSupport.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void CrushingCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    // A car in STOP_WITH_TIMER fails this test and keeps its stop; one already CRUSHED passes and
    // is extended.
    if (car != nullptr && CanTrigger(CollisionReceiversFollowerOf(car)))
        CollisionReceiversHold(*car, eVehicleStateID::CRUSHED);
}

bool CrushingCollider::CanTrigger(const VehicleBase* vehicle) const {
    return CollisionReceiversCanHold(CollisionCastReceiver::CanTrigger(vehicle), vehicle,
                                     eVehicleStateID::STOP_WITH_TIMER);
}

}  // namespace Tamsel::Racing
