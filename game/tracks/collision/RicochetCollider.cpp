/*
 * Turns a forward speed into a backward one on a hit: the base processing runs first, then the car
 * behind the cast gets its new velocity if its follower passes CanTrigger.
 */
#include "game/tracks/collision/RicochetCollider.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionReceiversSupport.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void RicochetCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car == nullptr || !CanTrigger(CollisionReceiversFollowerOf(car))) return;
    // A standing or reversing car is left alone.
    if (car->CurrentVelocity() > 0.0f)
        car->SetCurrentVelocity(std::min(car->CurrentVelocity() * m_VelocityMultiplier, m_MinVelocity));
}

void RicochetCollider::DescribeFields(Engine::FieldTable<RicochetCollider>& f) {
    f.Field("m_VelocityMultiplier", &RicochetCollider::m_VelocityMultiplier);
    // Works as an upper limit on a signed value, so it sets the weakest bounce: with the defaults
    // a speed of 10 becomes -14, while 1 would give -1.4 and gets -2 instead.
    f.Field("m_MinVelocity", &RicochetCollider::m_MinVelocity);
}

}  // namespace Tamsel::Racing
