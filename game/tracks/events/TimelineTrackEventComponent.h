// A piece's animation driven by a car's progress rather than by time, as in
// the scrubbed stretch: while one car drives along the piece's path, the
// animation follows how far along it the car is.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Engine {
class Director;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}  // namespace Tamsel::Gameplay::Tracks::Track

namespace Tamsel::Racing {

class TRVehicleBase;

/// A sequence scrubbed by one car's progress along a path: after each move
/// of that car on the path the sequence stands at the car's path ratio of
/// its duration. The car is released at the end, when it reports a move off
/// the path, or when another car takes its place.
class TimelineTrackEventComponent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void OnDestroy() override;

    Engine::Director* Timeline() const { return m_Timeline.get(); }
    void SetTimeline(Engine::Director* timeline);
    void SetPath(Gameplay::Tracks::Track::TrackPath* path);
    Gameplay::Tracks::Track::TrackPath* Path() const { return m_Path.get(); }
    TRVehicleBase* Vehicle() const { return m_Vehicle.get(); }

    static void DescribeFields(Engine::FieldTable<TimelineTrackEventComponent>& f);

private:
    void OnVehicleMoved(TRVehicleBase* vehicle);
    void Release(TRVehicleBase* vehicle);

    Engine::Ref<Engine::Director> m_Timeline;
    Engine::Ref<Gameplay::Tracks::Track::TrackPath> m_Path;
    Engine::Ref<TRVehicleBase> m_Vehicle;
    std::vector<Engine::Ref<TRVehicleBase>> m_Subscribed;  // cars whose moves it hears
};

}  // namespace Tamsel::Racing
