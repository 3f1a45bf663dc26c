/*
 * Turns a car's cast hit into an effect on that car: a held state, a reversed velocity or a camera
 * vignette. Each reaction runs the base processing, resolves the car from the caster's data, tests
 * it through the follower the car drives with, and then acts. The crusher and the stop barrier
 * share one test and one hold step, and differ in the state they set and the state they yield to.
 */
#include "game/tracks/collision/CollisionReceivers.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "game/grid/GridObject.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/vehicles/TRVehicleBase.h"

namespace Tamsel::Racing {

namespace {

// A car that reports no current state matches nothing, so neither holding receiver is kept off it
// by this test.
bool CollisionReceiversIsInState(const VehicleComponent& car, eVehicleStateID state) {
    const std::optional<eVehicleStateID> current = car.m_VehicleContext.CurrentState();
    return current && *current == state;
}

// The cast gives null for a follower of another type, which callers see as a follower without a
// car.
const VehicleComponent* CollisionReceiversCarOf(const CollisionCastReceiver::VehicleBase* vehicle) {
    const auto* follower = dynamic_cast<const TRVehicleBase*>(vehicle);
    return follower != nullptr ? follower->GetVehicleComponent() : nullptr;
}

// The crusher and the stop barrier: each skips a car held by the other's state,
// and extends its own state rather than restarting it.
bool CollisionReceiversCanHold(bool baseTest, const CollisionCastReceiver::VehicleBase* vehicle,
                               eVehicleStateID excluded) {
    // The base test has already been evaluated by the caller, with the same pointer, before the
    // null check here. A follower that is on no track path is refused.
    if (!baseTest || vehicle == nullptr || vehicle->CurrentTrackPath() == nullptr) return false;
    const VehicleComponent* car = CollisionReceiversCarOf(vehicle);
    // A follower with no car behind it has no state to conflict with, so it passes. For the
    // crusher, which excludes STOP_WITH_TIMER, a stopped car gives false, while a crushed one
    // gives true and goes on to have its state extended.
    return car == nullptr || !CollisionReceiversIsInState(*car, excluded);
}

// The excluded state is not checked here, so CanTrigger must have passed first; otherwise a
// crushed car could be switched to a timed stop, or the reverse.
void CollisionReceiversHold(VehicleComponent& car, eVehicleStateID state) {
    if (CollisionReceiversIsInState(car, state))
        car.m_VehicleContext.ExtendState();
    else
        car.m_VehicleContext.SetState(state);
}

const CollisionCastReceiver::VehicleBase* CollisionReceiversFollowerOf(const VehicleComponent* car) {
    return car != nullptr ? car->VehicleBase() : nullptr;
}

}  // namespace

// A missing caster data, an owner already dropped by CollisionCasterData::CleanUp and an owner
// without a vehicle component all end in null, so callers need a single check.
VehicleComponent* GetCastVehicleComponent(const CollisionCasterData* casterData) {
    GridObject* owner = casterData != nullptr ? casterData->AssociatedGridObject() : nullptr;
    return owner != nullptr ? owner->GetGridObjectComponent<VehicleComponent>() : nullptr;
}

void CrushingCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car != nullptr && CanTrigger(CollisionReceiversFollowerOf(car)))
        CollisionReceiversHold(*car, eVehicleStateID::CRUSHED);
}

bool CrushingCollider::CanTrigger(const VehicleBase* vehicle) const {
    return CollisionReceiversCanHold(CollisionCastReceiver::CanTrigger(vehicle), vehicle,
                                     eVehicleStateID::STOP_WITH_TIMER);
}

void StopCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car != nullptr && CanTrigger(CollisionReceiversFollowerOf(car)))
        CollisionReceiversHold(*car, eVehicleStateID::STOP_WITH_TIMER);
}

bool StopCollider::CanTrigger(const VehicleBase* vehicle) const {
    return CollisionReceiversCanHold(CollisionCastReceiver::CanTrigger(vehicle), vehicle, eVehicleStateID::CRUSHED);
}

// The new velocity is the lower of the scaled velocity and m_MinVelocity, which is therefore a
// least backward speed. With the defaults, 10 becomes -14, while 1 gives -1.4 and is taken down to
// -2. As the result is then negative, a repeated hit does not flip the car forward again.
void RicochetCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car == nullptr || !CanTrigger(CollisionReceiversFollowerOf(car))) return;
    // A standing or reversing car is left alone.
    if (car->m_CurrentVelocity > 0.0f)
        car->m_CurrentVelocity = std::min(car->m_CurrentVelocity * m_VelocityMultiplier, m_MinVelocity);
}

void RicochetCollider::DescribeFields(Engine::FieldTable<RicochetCollider>& f) {
    f.Field("m_VelocityMultiplier", &RicochetCollider::m_VelocityMultiplier);
    f.Field("m_MinVelocity", &RicochetCollider::m_MinVelocity);
}

void VignettesCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    // The qualified call bypasses this class's own override; the human check that the override
    // adds is made directly on the car instead.
    if (car != nullptr && car->IsHuman() && CollisionCastReceiver::CanTrigger(CollisionReceiversFollowerOf(car)))
        car->ShowCameraVignette(m_Vignette);
}

bool VignettesCollider::CanTrigger(const VehicleBase* vehicle) const {
    const VehicleComponent* car = CollisionReceiversCarOf(vehicle);
    return CollisionCastReceiver::CanTrigger(vehicle) && car != nullptr && car->IsHuman();
}

// m_Vignette must be the same as at the hit, or a different effect is hidden than the one that was
// shown.
void VignettesCollider::StopVignette(VehicleComponent* vehicleComponent) const {
    if (vehicleComponent != nullptr && vehicleComponent->IsHuman()) vehicleComponent->HideCameraVignette(m_Vignette);
}

void VignettesCollider::DescribeFields(Engine::FieldTable<VignettesCollider>& f) {
    f.Field("m_Vignette", &VignettesCollider::m_Vignette);
}

}  // namespace Tamsel::Racing
