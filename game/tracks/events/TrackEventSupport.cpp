/*
 * Answers the questions effects ask before acting: which car a follower belongs to, whether a race
 * is running, and whether the follower counts. The helpers build on each other and report a failed
 * lookup as null or false, so callers can test a single result.
 */
#include "game/tracks/events/TrackEventSupport.h"

#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

// A null follower and one that is not a TRVehicleBase both give null, since dynamic_cast yields
// null for either.
VehicleComponent* TrackEventCarOf(Gameplay::Tracks::Vehicle::VehicleBase* vehicleBase) {
    auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase);
    return follower != nullptr ? follower->GetVehicleComponent() : nullptr;
}

bool TrackEffectInRaceScene() { return GameSceneContextWrapperService::SceneContextAs<IRaceModeQueries>() != nullptr; }

RacingModeCameraController* TrackEventRaceCameraOf(const VehicleComponent* car) {
    if (car == nullptr || !TrackEffectInRaceScene()) return nullptr;
    return RacingModeCameraController::GetByVehicle(car);
}

}  // namespace Tamsel::Racing

namespace RXN {

bool TrackEffectQualifies(TrackEffectVehicle* vehicleBase, bool playersOnly) {
    // A missing follower is refused even when the effect is open to everyone; a follower without a
    // car is refused only for players-only effects.
    if (vehicleBase == nullptr) return false;
    if (!playersOnly) return true;
    const Tamsel::Racing::VehicleComponent* car = Tamsel::Racing::TrackEventCarOf(vehicleBase);
    return car != nullptr && car->IsHuman();
}

}  // namespace RXN
