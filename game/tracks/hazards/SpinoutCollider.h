// The oil slick (and the avalanche's snowball): a car racing normally or
// boosting that drives into it spins out, with a slowdown, a skid sound and an
// effect on the car; an invulnerable car uses up one invulnerability instead.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/content/FieldTableFwd.h"
#include "game/audio/GameAudioEvents.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {
class StatsModifiers;
}  // namespace Tamsel::Racing

namespace Tamsel::Rallux {

/// Spins out a car on a path that drives in one of the ordinary racing
/// states; an invulnerable car spends one invulnerability instead.
class SpinoutCollider : public Racing::CollisionCastReceiver {
public:
    using eRacingAudioEvent = Racing::Audio::RacingAudioEvents::eEventType;

    /// The states a car can be spun out of.
    static const std::unordered_set<Racing::eVehicleStateID>& COMPATIBLE_VEHICLE_STATES();

    void ProcessCollsionCastReceived(Racing::CollisionCasterData* casterData) override;
    bool CanTrigger(const VehicleBase* vehicle) const override;

    void SetStatsModifier(std::shared_ptr<Racing::StatsModifiers> modifier) { _statsModifier = std::move(modifier); }
    void SetCollisionVFXOnCar(std::string name) { _collisionVFXOnCar = std::move(name); }

    static void DescribeFields(Engine::FieldTable<SpinoutCollider>& f);

private:
    std::shared_ptr<Racing::StatsModifiers> _statsModifier;
    eRacingAudioEvent _sfxOnCollision = eRacingAudioEvent::OIL_SKID_SPIN_OUT;
    std::string _collisionVFXOnCar;  // a pooled effect of the scene; empty plays none
};

}  // namespace Tamsel::Rallux
