// Small steps the plain collision receivers share (the crusher, the stop
// barrier, the ricochet wall and the camera vignette): the car behind a
// follower and back, its state, and holding a car in the crusher's or the
// stop barrier's state.
#pragma once

#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

/// Whether the car's state machine is in the state.
bool CollisionReceiversIsInState(const VehicleComponent& car, eVehicleStateID state);

/// The car a follower drives, or none.
const VehicleComponent* CollisionReceiversCarOf(const CollisionCastReceiver::VehicleBase* vehicle);

// The crusher and the stop barrier: each skips a car held by the other's state,
// and extends its own state rather than restarting it.
bool CollisionReceiversCanHold(bool baseTest, const CollisionCastReceiver::VehicleBase* vehicle,
                               eVehicleStateID excluded);

/// Puts the car into the state, or extends the state it is already in.
void CollisionReceiversHold(VehicleComponent& car, eVehicleStateID state);

/// The follower a car drives with, or none.
const CollisionCastReceiver::VehicleBase* CollisionReceiversFollowerOf(const VehicleComponent* car);

}  // namespace Tamsel::Racing
