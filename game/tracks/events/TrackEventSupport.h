// Small shared steps of the track events: the car a follower drives, whether
// the scene runs a race (and the race camera that follows a car), whether a
// follower counts for a players-only effect, and the short names the effect
// components use for the track package's event types.
#pragma once

#include "framework/tracks/events/TrackAttachedEventComponent.h"
#include "game/rendering/RacingModeCameraController.h"

namespace Tamsel::Racing {

class VehicleComponent;

using TrackEffectComponent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;
using TrackEffectEvent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;

/// The car a follower drives, when the follower is a car's.
VehicleComponent* TrackEventCarOf(Gameplay::Tracks::Vehicle::VehicleBase* vehicleBase);

/// Whether the scene's context is a race.
bool TrackEffectInRaceScene();

/// Whether the scene runs a race and a race camera follows the car: camera
/// and door effects act only then.
RacingModeCameraController* TrackEventRaceCameraOf(const VehicleComponent* car);

}  // namespace Tamsel::Racing

namespace RXN {

using TrackEffectVehicle = Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;

/// Whether a follower counts for a players-only effect: any follower when
/// the effect is not players-only, else only a human's car.
bool TrackEffectQualifies(TrackEffectVehicle* vehicleBase, bool playersOnly);

}  // namespace RXN
