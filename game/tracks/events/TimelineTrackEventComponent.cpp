/*
 * Ties an animation's position to one car by listening to that car's move reports. Trigger makes
 * the car the current one and subscribes to it; a report then either sets the animation from the
 * car's path ratio or, when the car is no longer current or is off m_Path, hands it to Release.
 * m_Vehicle holds the one car that drives the sequence, while m_Subscribed also keeps the cars it
 * replaced, so that OnDestroy can still detach from them.
 */
#include "game/tracks/events/TimelineTrackEventComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/motion/Director.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/vehicles/TRVehicleBase.h"

namespace Tamsel::Racing {

void TimelineTrackEventComponent::DescribeFields(Engine::FieldTable<TimelineTrackEventComponent>& f) {
    f.Field("m_Timeline", &TimelineTrackEventComponent::m_Timeline);
    f.Field("m_Path", &TimelineTrackEventComponent::m_Path);
}

void TimelineTrackEventComponent::SetTimeline(Engine::Director* timeline) { m_Timeline = timeline; }

void TimelineTrackEventComponent::SetPath(Gameplay::Tracks::Track::TrackPath* path) { m_Path = path; }

void TimelineTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase);
    if (follower == nullptr) return;
    m_Vehicle = follower;
    follower->OnVehicleMoved().Add({this, &TimelineTrackEventComponent::OnVehicleMoved});
    if (std::find(m_Subscribed.begin(), m_Subscribed.end(), follower) == m_Subscribed.end())
        m_Subscribed.emplace_back(follower);
}

void TimelineTrackEventComponent::OnVehicleMoved(TRVehicleBase* vehicle) {
    if (vehicle == nullptr) return;
    // A car that Trigger has replaced stays subscribed until its next report, which fails the
    // first test and releases it here.
    if (vehicle != m_Vehicle.get() || vehicle->CurrentTrackPath() != m_Path.get()) {
        Release(vehicle);
        return;
    }
    Engine::Director* timeline = m_Timeline.get();
    if (timeline == nullptr) return;
    // With a duration of 8 and a path ratio of 0.25 the sequence is put at 8 * 0.25 = 2; a falling
    // ratio winds it back.
    Utilities::TRUtilities::SnapTo(timeline,
                                   timeline->duration() * static_cast<double>(vehicle->GetCurrentTrackPathRatio()));
}

void TimelineTrackEventComponent::Release(TRVehicleBase* vehicle) {
    vehicle->OnVehicleMoved().Remove({this, &TimelineTrackEventComponent::OnVehicleMoved});
    std::erase_if(m_Subscribed, [vehicle](const Engine::Ref<TRVehicleBase>& v) { return !v || v == vehicle; });
    // Releasing a replaced car must not drop the current one, so m_Vehicle is cleared only when it
    // is this car.
    if (m_Vehicle == vehicle) m_Vehicle.reset();
}

void TimelineTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                   VehicleBase* vehicleBase) {
    if (auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase)) Release(follower);
}

void TimelineTrackEventComponent::OnDestroy() {
    // The handlers point at this object, so they have to go before it does; cars already destroyed
    // read as null and are passed over.
    for (const auto& v : m_Subscribed)
        if (TRVehicleBase* follower = v.get())
            follower->OnVehicleMoved().Remove({this, &TimelineTrackEventComponent::OnVehicleMoved});
    m_Subscribed.clear();
    m_Vehicle.reset();
    TrackEffectComponent::OnDestroy();
}

}  // namespace Tamsel::Racing
