// What the hazards share: the short names of the track package's event types
// they use, and the set of cars inside a stretch (the avalanche and the
// stretch that holds it back count their cars over all three lanes).
#pragma once

#include <vector>

#include "engine/Object.h"
#include "framework/tracks/events/TrackAttachedEventComponent.h"

namespace Tamsel::Rallux {

using HazardEventComponent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;
using HazardEvent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
using HazardVehicle = Gameplay::Tracks::Vehicle::VehicleBase;

/// Adds a follower to a set of cars inside a stretch; the destroyed ones are
/// dropped first. Returns whether the set was empty before.
bool TrackHazardsEnter(std::vector<Engine::Ref<HazardVehicle>>& inside, HazardVehicle* vehicle);

/// Removes a follower (one that never entered changes nothing) and the
/// destroyed ones; returns whether the set is empty now.
bool TrackHazardsLeave(std::vector<Engine::Ref<HazardVehicle>>& inside, HazardVehicle* vehicle);

/// The cars of the set that still exist (the destroyed ones are dropped).
std::size_t TrackHazardsLiveCount(std::vector<Engine::Ref<HazardVehicle>>& inside);

}  // namespace Tamsel::Rallux
