// What the car reads of its receiver of other cars' casts: the last contact
// (how deep, from which side, which car) and its life-cycle. The receiver
// itself is a cast receiver of the road (game/driving).
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
class Collider;
}

namespace Tamsel::Racing {

class GridObject;
class VehicleComponent;

class IVehicleToVehicleCollider {
public:
    virtual ~IVehicleToVehicleCollider() = default;

    /// Depth of the last recorded contact; 0 when none.
    virtual float IntersectionDistance() const = 0;
    /// Unit direction from the other car to this one at contact; zero when none.
    virtual Engine::Vector3 ThemToMeDirection() const = 0;
    /// The car that hit this one; none when no contact is recorded.
    virtual VehicleComponent* OtherVehicle() const = 0;
    /// Forgets the contact.
    virtual void ClearData() = 0;
    /// Takes the car's capsule and registers with the scene's collision manager.
    virtual void InitializeVehicleCollider(Engine::Collider* capsule, GridObject* gridObject) = 0;
    /// Unregisters (the first time) and forgets the car.
    virtual void CleanUpVehicleCollider() = 0;
};

}  // namespace Tamsel::Racing
