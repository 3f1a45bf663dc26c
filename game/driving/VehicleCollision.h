// The car's collision: its set-up and the sweep after each track-based step.
// At its set-up the car takes the first capsule caster of its visual, puts
// the capsule on the collision layer, initialises the caster with its grid
// object, hands the capsule to its receiver of other cars' casts and keeps
// the scene's CollisionManager; each track-based step remembers where its
// grid anchor was, lets the controller move the car and sweeps the caster
// over the step, so a car reversing or pushed sideways meets what lies in
// its way.
#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class CollisionCasterData;
class VehicleComponent;

struct VehicleCollision {
    /// Takes the caster of the car's visual (the car's own object without one) and the scene's manager.
    static void SetUp(VehicleComponent& vehicle);
    static void CleanUp(VehicleComponent& vehicle);
    /// Sweeps the car's caster over a step's movement.
    static void CastPostMovement(VehicleComponent& vehicle, Engine::Vector3 movement);
    /// One track-based step: the controller's update moves the car; the caster then sweeps from
    /// where the grid anchor was to where it is.
    static void MoveOnTrack(VehicleComponent& vehicle, const std::function<void()>& updateController);
};

/// The car behind a cast: the VehicleComponent of the caster's grid object, looked up on each read.
VehicleComponent* GetVehicleComponent(const CollisionCasterData& casterData);

}  // namespace Tamsel::Racing
