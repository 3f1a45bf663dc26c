/*
 * Lets the linked spawner spawn only while no live car is inside the stretch. Enter, leave and
 * reset each change the set first and then call Refresh, which works the permission out again from
 * the count. With two cars inside, the first to leave gives a count of 1 and spawning stays off;
 * the second gives 0 and turns it on.
 */
#include "game/tracks/hazards/NoSpawnObjectTrackAttachedComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace Tamsel::Rallux {

void NoSpawnObjectTrackAttachedComponent::Refresh() {
    if (_avalancheSpawn) _avalancheSpawn->SetCanSpawn(TrackHazardsLiveCount(m_VehiclesOnPath) == 0);
}

void NoSpawnObjectTrackAttachedComponent::Trigger(VehicleBase* vehicleBase) {
    HazardEventComponent::Trigger(vehicleBase);
    TrackHazardsEnter(m_VehiclesOnPath, vehicleBase);
    Refresh();
}

void NoSpawnObjectTrackAttachedComponent::OnEndTrackAttachedEventTriggered(HazardEvent* trackAttachedEvent,
                                                                           VehicleBase* vehicleBase) {
    HazardEventComponent::OnEndTrackAttachedEventTriggered(trackAttachedEvent, vehicleBase);
    TrackHazardsLeave(m_VehiclesOnPath, vehicleBase);
    Refresh();
}

void NoSpawnObjectTrackAttachedComponent::Reset() {
    HazardEventComponent::Reset();
    // Cleared before Refresh, so that the count is 0 and spawning is allowed again.
    m_VehiclesOnPath.clear();
    Refresh();
}

// Not const, because counting erases destroyed cars from the list; the spawner's permission is
// left alone.
std::size_t NoSpawnObjectTrackAttachedComponent::VehiclesOnPath() { return TrackHazardsLiveCount(m_VehiclesOnPath); }

void NoSpawnObjectTrackAttachedComponent::DescribeFields(Engine::FieldTable<NoSpawnObjectTrackAttachedComponent>& f) {
    f.Field("_avalancheSpawn", &NoSpawnObjectTrackAttachedComponent::_avalancheSpawn);
}

}  // namespace Tamsel::Rallux
