// The game's track-attached event: it fires only for cars travelling the
// way it faces. An event that is not reversed fires for cars going from its
// path's start anchor toward the end anchor, a reversed one for cars going
// the other way. Destroyed, it runs the whole clean-up of an event, so no
// handler of its trigger or of its end event outlives it.
#pragma once

#include "framework/tracks/events/TrackAttachedEvent.h"

namespace Tamsel::Racing {

class TRTrackAttachedEvent : public Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent {
public:
    /// The ratio step of the nearest-point search that tells which half of
    /// the event's path a car stands in after crossing a path end.
    static constexpr float DirectionSearchStep = 0.1f;

    /// The base Init, then registration with the scene's controller (once).
    void Init() override;
    /// False while inactive; else the car's direction on the event's path,
    /// exclusive-or IsReversed.
    bool CanTriggerEvent(VehicleBase* vehicleBase) override;
    void SnapToRatioOnPath() { SnapToCurrentRatio(); }
    float DebugCircleSize() const { return CircleSize(); }
    void SetDebugCircleSize(float value) { SetCircleSize(value); }
};

}  // namespace Tamsel::Racing
