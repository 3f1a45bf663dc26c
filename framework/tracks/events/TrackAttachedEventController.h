// The events placed at ratios on track paths, as a track follower sees them.
// Stand-in: the events at ratios on paths, their effect components and the search between two ratios.
// It holds what the follower calls so far: an event can be asked whether it
// is active and whether it may trigger for a vehicle, and be triggered; the
// controller's search between two ratios finds none.
#pragma once

#include <vector>

namespace Tamsel::Gameplay::Tracks::Vehicle {
class VehicleBase;
}

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Gameplay::Tracks::Events {

/// An event at a ratio on a path.
class TrackAttachedEvent {
public:
    virtual ~TrackAttachedEvent() = default;
    virtual bool IsEventActive() const = 0;
    virtual bool CanTriggerEvent(Vehicle::VehicleBase& vehicle) const = 0;
    /// Triggers the event for the vehicle, and its components too when asked.
    virtual void Trigger(Vehicle::VehicleBase& vehicle, bool triggerComponents) = 0;
};

class TrackAttachedEventController {
public:
    static TrackAttachedEventController& Instance() {
        static TrackAttachedEventController s_Instance;
        return s_Instance;
    }

    /// The events between a ratio on one path and a ratio on the next (none yet).
    const std::vector<TrackAttachedEvent*>& GetAllTrackAttachedEventBetweenRatios(const Track::TrackPath*, float,
                                                                                  const Track::TrackPath*, float) {
        return m_Found;
    }

private:
    std::vector<TrackAttachedEvent*> m_Found;
};

}  // namespace Tamsel::Gameplay::Tracks::Events
