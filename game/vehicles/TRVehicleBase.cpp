#include "game/vehicles/TRVehicleBase.h"

#include <algorithm>
#include <limits>

#include "framework/tracks/events/TrackAttachedEvent.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleForceLateralVelocity.h"

namespace Tamsel::Racing {

void TRVehicleBase::SetVehicleComponent(VehicleComponent* car) {
    m_VehicleComponent = car;
    if (car != nullptr) car->SetVehicleBase(this);
}

float TRVehicleBase::GetCurrentTrackRatio() const {
    const Gameplay::Tracks::Track::TrackPath* path = CurrentTrackPath();
    if (path == nullptr) return std::numeric_limits<float>::quiet_NaN();
    const float length = path->Length();
    return length > 0.0f ? std::clamp(CurrentDistance() / length, 0.0f, 1.0f) : 0.0f;
}

float TRVehicleBase::GetCurrentTrackPathRatio() const {
    const float r = GetCurrentTrackRatio();
    return IsTowardEnd() ? r : 1.0f - r;
}

bool TRVehicleBase::MoveBy(float distance) {
    const bool moved = VehicleBase::MoveBy(distance);
    RXN::VehicleForceLateralVelocity* push = GetComponent<RXN::VehicleForceLateralVelocity>();
    if (push == nullptr && m_VehicleComponent)
        push = m_VehicleComponent->GetComponent<RXN::VehicleForceLateralVelocity>();
    if (push != nullptr) {
        float lateral = 0.0f;
        push->GetAndResetLateralVelocity(lateral);
        m_LateralVelocity += lateral;
    }
    m_OnVehicleMoved.Invoke(this);
    return moved;
}

void TRVehicleBase::TriggerAllTrackAttachedEvents(const std::vector<TrackAttachedEvent*>* events) {
    const Gameplay::Tracks::Track::TrackPath* previous = m_PreviousMoveByTrackPath.get();
    if (events == nullptr || previous == nullptr || previous == CurrentTrackPath()) {
        VehicleBase::TriggerAllTrackAttachedEvents(events);
        return;
    }
    std::vector<TrackAttachedEvent*> ordered(*events);
    std::stable_partition(ordered.begin(), ordered.end(), [previous](const TrackAttachedEvent* e) {
        return e != nullptr && e->TrackPath() == previous;
    });
    VehicleBase::TriggerAllTrackAttachedEvents(&ordered);
}

}  // namespace Tamsel::Racing
