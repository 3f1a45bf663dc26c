/*
 * Reports a car's way through a drift zone by dispatching one event on entry and one on exit. It
 * does not touch the car's drifting itself; whatever listens to the dispatcher has to act on the
 * event. No record of the cars inside is kept, so a repeated trigger is reported again.
 */
#include "game/tracks/events/DriftZoneAttachedEventComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/tracks/events/TrackEventSupport.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

using Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
using Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;

void DriftZoneAttachedEventComponent::DescribeFields(Engine::FieldTable<DriftZoneAttachedEventComponent>& f) {
    f.Field("m_MaxDriftAngle", &DriftZoneAttachedEventComponent::m_MaxDriftAngle);
    f.Field("m_CanPerformTrick", &DriftZoneAttachedEventComponent::m_CanPerformTrick);
}

void DriftZoneAttachedEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackAttachedEventComponent::Trigger(vehicleBase);
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    if (car == nullptr) return;
    // The event identifies the car by its player ID and carries the zone's limits, so a listener
    // needs no access to this component.
    VehicleDriftEvent drift(car->PlayerID(), VehicleDriftEvent::eVehicleDriftEvent::ENTERED, m_MaxDriftAngle,
                            m_CanPerformTrick);
    Utilities::GameEventDispatcher::DispatchEvent(drift);
    TRDetamsel::Log(m_CanPerformTrick ? "[Drift Zone] Trick Entered" : "[Drift Zone] Entered");
}

void DriftZoneAttachedEventComponent::OnEndTrackAttachedEventTriggered(TrackAttachedEvent* /*event*/,
                                                                       VehicleBase* vehicleBase) {
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    if (car == nullptr) return;
    // The exit repeats the angle and trick flag as they stand now, so they match the entry only if
    // neither setter was called in between.
    VehicleDriftEvent drift(car->PlayerID(), VehicleDriftEvent::eVehicleDriftEvent::EXITED, m_MaxDriftAngle,
                            m_CanPerformTrick);
    Utilities::GameEventDispatcher::DispatchEvent(drift);
    TRDetamsel::Log("[Drift Zone] Exited");
}

}  // namespace Tamsel::Racing
