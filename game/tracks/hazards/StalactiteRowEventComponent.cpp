/*
 * Drops one stalactite of a row when a car triggers the event. Init prepares each stalactite with
 * the shared grid object, then Trigger asks CanTrigger, gathers the hanging ones and launches one.
 * Two checks keep falls apart: the animators' own state and the frame number of the last launch.
 */
#include "game/tracks/hazards/StalactiteRowEventComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Rallux {

void StalactiteRowEventComponent::SetGridObject(Racing::GridObject* gridObject) { _gridObject = gridObject; }

void StalactiteRowEventComponent::Init(HazardEvent* trackAttachedEvent) {
    HazardEventComponent::Init(trackAttachedEvent);
    for (const auto& stalactite : _stalactites)
        if (stalactite) stalactite->Initialize(_gridObject.get());
}

bool StalactiteRowEventComponent::CanTrigger() const {
    // Right after a launch the animator may still report idle, so a second car in the same frame
    // is refused by frame number.
    if (m_FallingFrame == Engine::Time::frameCount()) return false;
    return std::none_of(_stalactites.begin(), _stalactites.end(),
                        [](const Engine::Ref<Stalactite>& s) { return s && s->IsFalling(); });
}

void StalactiteRowEventComponent::Trigger(VehicleBase* vehicleBase) {
    HazardEventComponent::Trigger(vehicleBase);
    if (!CanTrigger()) return;
    std::vector<Stalactite*> hanging;
    for (const auto& stalactite : _stalactites)
        if (stalactite && !stalactite->IsFalling()) hanging.push_back(stalactite.get());
    if (hanging.empty()) return;
    // Relies on Range leaving out its upper bound: three hanging stalactites give Range(0, 3), and
    // only 0, 1 and 2 are valid indices.
    hanging[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(hanging.size())))]->Launch();
    m_FallingFrame = Engine::Time::frameCount();  // one a frame: the animator starts the fall this frame
}

void StalactiteRowEventComponent::DescribeFields(Engine::FieldTable<StalactiteRowEventComponent>& f) {
    f.Field("_gridObject", &StalactiteRowEventComponent::_gridObject);
    f.Field("_stalactites", &StalactiteRowEventComponent::_stalactites);
}

}  // namespace Tamsel::Rallux
