/*
 * Treats a car's passes through a door as alternately going in and coming out, and gives each pass
 * a sound and a camera vignette. The list of cars inside is the memory between passes: Trigger
 * adds or removes the car, and Reset empties it so that the next pass counts as an entry again.
 * The end event hides the vignette and leaves the list alone.
 */
#include "game/tracks/events/DoorImpactTrackEventComponent.h"

#include <algorithm>

#include "game/audio/GameAudioEvents.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void DoorImpactTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    if (car == nullptr || !TrackEffectInRaceScene()) return;
    auto inside = std::find(m_VehicleInsidePoliceStation.begin(), m_VehicleInsidePoliceStation.end(), car);
    // Absence from the list means the car is on its way in. Its first pass adds it and plays
    // POLICE_DOOR_IN, the second removes it and plays POLICE_DOOR_OUT, and a third counts as going
    // in again.
    const bool entering = inside == m_VehicleInsidePoliceStation.end();
    if (entering)
        m_VehicleInsidePoliceStation.emplace_back(car);
    else
        m_VehicleInsidePoliceStation.erase(inside);
    Audio::StadiumAudioEvents::TriggerEvent(entering ? Audio::StadiumAudioEvents::eEventType::POLICE_DOOR_IN
                                                     : Audio::StadiumAudioEvents::eEventType::POLICE_DOOR_OUT,
                                            car->gameObject());
    if (RacingModeCameraController* camera = TrackEventRaceCameraOf(car)) camera->ShowDoorImpactCameraVignette();
}

void DoorImpactTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                     VehicleBase* vehicleBase) {
    if (RacingModeCameraController* camera = TrackEventRaceCameraOf(TrackEventCarOf(vehicleBase)))
        camera->HideDoorImpactCameraVignette();
}

}  // namespace Tamsel::Racing
