#include "game/tracks/events/TRTrackAttachedEvent.h"

#include "framework/tracks/events/TrackAttachedEventController.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/vehicles/TRVehicleBase.h"

namespace Tamsel::Racing {

void TRTrackAttachedEvent::Init() {
    TrackAttachedEvent::Init();
    Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventController::Instance()->RegisterTrackAttachedAnchor(
        this);
}

bool TRTrackAttachedEvent::CanTriggerEvent(VehicleBase* vehicleBase) {
    if (!IsEventActive() || vehicleBase == nullptr) return false;
    Gameplay::Tracks::Track::TrackPath* path = TrackPath();
    bool towardEnd;
    if (vehicleBase->CurrentTrackPath() == path) {
        auto* car = dynamic_cast<TRVehicleBase*>(vehicleBase);
        towardEnd = car != nullptr ? car->IsTowardEndOfTrackPath()
                                   : vehicleBase->CurrentTrackPath() != nullptr && vehicleBase->IsTowardEnd();
    } else {
        // The step crossed a path end: the car left through, or came in by,
        // the end of this path it stands nearer to.
        if (path == nullptr) return false;
        towardEnd = path->GetNearestPoint(vehicleBase->transform()->position(), DirectionSearchStep,
                                          Engine::Space::World) >= 0.5f;
    }
    return towardEnd != IsReversed();
}

}  // namespace Tamsel::Racing
