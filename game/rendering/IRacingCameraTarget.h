// What a racing camera reads of the car it follows: its follow point (also
// its up for the cameras), the grid object under it for the ground planes,
// its speeds and the point it will reach a distance ahead.
#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class VehicleComponent;

class IRacingCameraTarget {
public:
    virtual ~IRacingCameraTarget() = default;
    /// The car the events name.
    virtual VehicleComponent* Vehicle() const = 0;
    /// The camera anchors' follow point, or none.
    virtual Engine::Transform* FollowParent() const = 0;
    /// The car's grid object (its position and up trace the road).
    virtual Engine::Transform* GridObjectTransform() const = 0;
    /// Units a second along its way; below 0 when reversing.
    virtual float CurrentVelocity() const = 0;
    virtual float MaxVelocity() const = 0;
    /// Where the car will be `distance` ahead, as its current simulation predicts; none without one.
    virtual std::optional<Engine::Vector3> PredictPosition(float distance) const = 0;
};

}  // namespace Tamsel::Racing
