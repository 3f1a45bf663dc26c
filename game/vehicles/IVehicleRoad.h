// What the car asks of the road beneath it: its collision set-up and the
// sweep after each track-based step (the road's casts), the search for the
// direction the car should face on the piece under it (start piece, race
// path, finish line), attaching it to that piece, and putting it back on the
// start piece. The car stands below the road, so it finds the road's side of
// the car (game/driving) as a racing service that the stage registers;
// without it the car has no collisions and attaches nowhere.
#pragma once

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class VehicleComponent;

class IVehicleRoad {
public:
    virtual ~IVehicleRoad() = default;

    /// Takes the visual's caster, puts its capsule on the collision layer, initialises the
    /// car's receivers and keeps the scene's collision manager.
    virtual void SetUpCollision(VehicleComponent& vehicle) const = 0;
    /// Cleans the receivers and the caster up and forgets them.
    virtual void CleanUpCollision(VehicleComponent& vehicle) const = 0;
    /// Sweeps the car's caster over a step's movement and hands the hits to the receivers.
    virtual void CastPostMovement(VehicleComponent& vehicle, Engine::Vector3 movement) const = 0;
    /// Turns the car to the direction of the piece under it; false when there is none.
    virtual bool TryUpdatingVehicleOrientation(VehicleComponent& vehicle) const = 0;
    /// Attaches the car to the nearest lane of the piece under it; false when it could not.
    virtual bool TryAttachToTrack(VehicleComponent& vehicle) const = 0;
    /// Puts the car back on the start piece, at its lateral offset and heading from its own path
    /// (the race's end); false, with the car left where it is, without a start piece or when the car
    /// is not on a piece's lane.
    virtual bool PlaceVehicleAtStart(VehicleComponent& vehicle) const = 0;
};

}  // namespace Tamsel::Racing
