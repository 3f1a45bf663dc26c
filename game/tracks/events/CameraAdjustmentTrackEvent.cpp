/*
 * Announces a look-at offset for the camera of a car that enters, and a zero offset when it
 * leaves, both through VehicleCameraAdjustmentsEvent. Each needs a TRVehicleBase whose car has a
 * race camera; otherwise nothing is sent.
 */
#include "game/tracks/events/CameraAdjustmentTrackEvent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/vehicles/TRVehicleBase.h"

namespace Tamsel::Racing {

using Engine::Vector3;

void CameraAdjustmentTrackEvent::DescribeFields(Engine::FieldTable<CameraAdjustmentTrackEvent>& f) {
    f.Field("m_LookAtDelta", &CameraAdjustmentTrackEvent::m_LookAtDelta);
    // One time serves both the move out and the move back.
    f.Field("m_LerpTime", &CameraAdjustmentTrackEvent::m_LerpTime);
}

void CameraAdjustmentTrackEvent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase);
    if (follower == nullptr || TrackEventRaceCameraOf(follower->GetVehicleComponent()) == nullptr) return;
    // The event carries the follower, while the camera lookup above takes the car.
    VehicleCameraAdjustmentsEvent::TriggerEvent(m_LookAtDelta, m_LerpTime, follower);
}

void CameraAdjustmentTrackEvent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                  VehicleBase* vehicleBase) {
    auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase);
    // The camera is looked up anew at the exit, so a car that has lost its race camera since the
    // entry sends no zero offset.
    if (follower == nullptr || TrackEventRaceCameraOf(follower->GetVehicleComponent()) == nullptr) return;
    VehicleCameraAdjustmentsEvent::TriggerEvent(Vector3::zero, m_LerpTime, follower);
}

}  // namespace Tamsel::Racing
