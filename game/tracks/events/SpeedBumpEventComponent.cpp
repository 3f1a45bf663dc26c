/*
 * Supplies the two effect steps that the stat modifier base calls on entry and exit, so the bounce
 * runs only when a stat modifier is set and the follower has a car.
 */
#include "game/tracks/events/SpeedBumpEventComponent.h"

#include "game/audio/GameAudioEvents.h"
#include "game/tracks/events/TrackEventSupport.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void SpeedBumpEventComponent::StartVehicleVFX(VehicleBase* vehicleBase) {
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    if (car == nullptr) return;
    car->GetVehicleTransformAnimator().StartSpeedBumpSequence();
    // The sound belongs to the start; the stop step ends the bounce alone.
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::SPEED_BUMP, car);
}

void SpeedBumpEventComponent::StopVehicleVFX(VehicleBase* vehicleBase) {
    if (VehicleComponent* car = TrackEventCarOf(vehicleBase))
        car->GetVehicleTransformAnimator().StopSpeedBumpSequence();
}

}  // namespace Tamsel::Racing
