/*
 * Shows one vignette on a human car's camera on a hit and hides it on request; nothing here
 * remembers which cars have it.
 */
#include "game/tracks/collision/VignettesCollider.h"

#include "engine/content/FieldCodecs.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionReceiversSupport.h"

namespace Tamsel::Racing {

void VignettesCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    // The human test is made on the car itself, so the base check is enough and the override,
    // which would look the car up again from the follower, is bypassed.
    if (car != nullptr && car->IsHuman() && CollisionCastReceiver::CanTrigger(CollisionReceiversFollowerOf(car)))
        car->ShowCameraVignette(m_Vignette);
}

bool VignettesCollider::CanTrigger(const VehicleBase* vehicle) const {
    const VehicleComponent* car = CollisionReceiversCarOf(vehicle);
    return CollisionCastReceiver::CanTrigger(vehicle) && car != nullptr && car->IsHuman();
}

void VignettesCollider::StopVignette(VehicleComponent* vehicleComponent) const {
    // Uses the current m_Vignette, so a SetVignette call between showing and hiding would make
    // this hide another type than the one shown.
    if (vehicleComponent != nullptr && vehicleComponent->IsHuman()) vehicleComponent->HideCameraVignette(m_Vignette);
}

void VignettesCollider::DescribeFields(Engine::FieldTable<VignettesCollider>& f) {
    f.Field("m_Vignette", &VignettesCollider::m_Vignette);
}

}  // namespace Tamsel::Racing
