/*
 * Decides which cars may hit the fan and what the hit does to the car that breaks it. CanTrigger
 * filters the cars, then ProcessCollsionCastReceived leaves the breaking to the base class and
 * compares the broken state before and after to see whether this cast did it. Awake ties the
 * restore step to a message name, and OnDestroy drops that tie.
 */
#include "game/tracks/slammers/TurboTunnelBreakableCollisionCollider.h"

#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/GameAudioEvents.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

namespace {

// The state is optional: a car without a current state equals neither value and counts as not
// spinning.
bool TurboTunnelIsSpinningOut(const VehicleComponent& car) {
    const std::optional<eVehicleStateID> state = car.GetVehicleContext()->CurrentStateID();
    return state == eVehicleStateID::SPIN_OUT || state == eVehicleStateID::COLLISION_SPIN_OUT;
}

}  // namespace

}  // namespace Tamsel::Racing::Grids::SpecialPieces

namespace Tamsel::Racing::Grids::SpecialPieces {

bool TurboTunnelBreakableCollisionCollider::CanTrigger(const VehicleBase* vehicle) const {
    if (!CollisionCastReceiver::CanTrigger(vehicle) || vehicle == nullptr || vehicle->CurrentTrackPath() == nullptr)
        return false;
    // A vehicle of another type, or one without a component, has no state to ask about, so it may
    // trigger.
    const auto* follower = dynamic_cast<const TRVehicleBase*>(vehicle);
    const VehicleComponent* car = follower != nullptr ? follower->GetVehicleComponent() : nullptr;
    return car == nullptr || !TurboTunnelIsSpinningOut(*car);
}

void TurboTunnelBreakableCollisionCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    // The breakable's own step breaks the fan; only the car that broke it is hit.
    const BreakablePiecesController* fan = Controller();
    // Read before the base call, because that call may break the fan: false here and true
    // afterwards means this cast broke it.
    const bool wasBroken = fan != nullptr && fan->IsBroken();
    BreakablePiecesCollider::ProcessCollsionCastReceived(casterData);
    if (fan == nullptr || wasBroken || !fan->IsBroken()) return;
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car == nullptr) return;
    // The fan stays broken here; the invulnerability only spares the car the sound, the spin and
    // the modifier below.
    if (car->GetVehicleStatsHandler().IsInvulnerable()) {
        car->GetVehicleStatsHandler().UseInvulnerability();
        return;
    }
    Audio::StadiumAudioEvents::TriggerEvent(Audio::StadiumAudioEvents::eEventType::BLADE_HIT, gameObject());
    car->GetVehicleContext()->SetState(eVehicleStateID::SPIN_OUT);
    car->GetVehicleStatsHandler().AddModifier(m_CollisionStatsModifier, true);
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::OIL_SKID_SPIN_OUT, car, -1,
                                                  -1.0f, nullptr, nullptr);
}

void TurboTunnelBreakableCollisionCollider::Awake() {
    Engine::MessageTable::Register(this, "RestoreBrokenFan", [this] { RestoreBrokenFan(); });
}

void TurboTunnelBreakableCollisionCollider::OnDestroy() {
    // The registered lambda holds this object's pointer, so it must not outlive the object.
    Engine::MessageTable::UnregisterAll(this);
    BreakablePiecesCollider::OnDestroy();
}

void TurboTunnelBreakableCollisionCollider::DescribeFields(
    Engine::FieldTable<TurboTunnelBreakableCollisionCollider>& f) {
    f.Field("m_CollisionStatsModifier", &TurboTunnelBreakableCollisionCollider::m_CollisionStatsModifier);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
