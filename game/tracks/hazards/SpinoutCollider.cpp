/*
 * Spins out a car that hits the collider while it is on a path and in one of the listed states.
 * The cast handler finds the car, asks CanTrigger, lets invulnerability absorb the hit, and
 * otherwise changes the state, adds the stats modifier and plays the sound and particles.
 */
#include "game/tracks/hazards/SpinoutCollider.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/VFXHandler.h"
#include "game/tracks/collision/CollisionReceiversSupport.h"
#include "game/tracks/hazards/HazardSupport.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/TRVehicleBase.h"

namespace Tamsel::Rallux {

using Racing::eVehicleStateID;

}  // namespace Tamsel::Rallux

namespace Tamsel::Rallux {

namespace {

// Gives null for a null vehicle as well as for one of another class, since dynamic_cast turns both
// into null.
const Racing::VehicleComponent* TrackHazardsCarOf(const HazardVehicle* vehicle) {
    const auto* follower = dynamic_cast<const Racing::TRVehicleBase*>(vehicle);
    return follower != nullptr ? follower->GetVehicleComponent() : nullptr;
}

}  // namespace

}  // namespace Tamsel::Rallux

namespace Tamsel::Rallux {

// Built on the first call and shared afterwards. SPIN_OUT is not in the set, so a car already
// spinning is not spun out again by another hit.
const std::unordered_set<eVehicleStateID>& SpinoutCollider::COMPATIBLE_VEHICLE_STATES() {
    static const std::unordered_set<eVehicleStateID> s_States = {
        eVehicleStateID::ENDLESS_NORMAL_RACING, eVehicleStateID::NORMAL_RACING,   eVehicleStateID::TRICK_BOOST,
        eVehicleStateID::END_DRIFT_BOOST,       eVehicleStateID::BOOST_COLLISION, eVehicleStateID::QUAKE_COLLISION,
        eVehicleStateID::ZIPPER_BOOST};
    return s_States;
}

bool SpinoutCollider::CanTrigger(const VehicleBase* vehicle) const {
    if (!CollisionCastReceiver::CanTrigger(vehicle) || vehicle == nullptr || vehicle->CurrentTrackPath() == nullptr)
        return false;
    const Racing::VehicleComponent* car = TrackHazardsCarOf(vehicle);
    // Stays empty when there is no car component, which makes the return below false. A car in
    // TRICK_BOOST passes; one in SPIN_OUT does not.
    const std::optional<eVehicleStateID> state =
        car != nullptr ? car->GetVehicleContext()->CurrentStateID() : std::nullopt;
    // A timed stop is never in the compatible set; a car without a state is not spun out.
    return state && *state != eVehicleStateID::STOP_WITH_TIMER && COMPATIBLE_VEHICLE_STATES().contains(*state);
}

void SpinoutCollider::ProcessCollsionCastReceived(Racing::CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    Racing::VehicleComponent* car = Racing::GetCastVehicleComponent(casterData);
    // Comes before the invulnerability check, so a hit that could not spin the car out does not
    // use up its protection.
    if (car == nullptr || !CanTrigger(car->VehicleBase())) return;
    // An invulnerable car pays for the hit with UseInvulnerability and leaves here, before the
    // state, modifier, sound or particles are touched.
    if (car->GetVehicleStatsHandler().IsInvulnerable()) {
        car->GetVehicleStatsHandler().UseInvulnerability();
        return;
    }
    car->GetVehicleContext()->SetState(eVehicleStateID::SPIN_OUT);
    car->GetVehicleStatsHandler().AddModifier(_statsModifier, true);
    Racing::Audio::RacingAudioEvents::TriggerVehicleEvent(_sfxOnCollision, car);
    // Without an effect name only the particles are skipped; the spin-out, modifier and sound have
    // already been applied.
    if (_collisionVFXOnCar.empty()) return;
    if (auto* vfx = Racing::RacingServices::Get<Racing::VFXHandler>())
        vfx->GetParticleProvider()->PlayParticle(_collisionVFXOnCar, car->transform()->position());
}

void SpinoutCollider::DescribeFields(Engine::FieldTable<SpinoutCollider>& f) {
    f.Field("_statsModifier", &SpinoutCollider::_statsModifier);
    f.Field("_sfxOnCollision", &SpinoutCollider::_sfxOnCollision);
    f.Field("_collisionVFXOnCar", &SpinoutCollider::_collisionVFXOnCar);
}

}  // namespace Tamsel::Rallux
