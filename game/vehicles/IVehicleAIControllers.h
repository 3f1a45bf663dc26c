// What a car asks of the race's AI: a driver for a car dropped on the road
// in the builder, and stopping the car and its driver when the car is taken
// off the grid. The race's AI manager answers it; the stage registers it
// under this interface too.
#pragma once

namespace Tamsel::Racing {

class VehicleComponent;

class IVehicleAIControllers {
public:
    virtual ~IVehicleAIControllers() = default;
    /// Attaches a driver with a random persona (nothing when the car has one).
    virtual void CreateAIController(VehicleComponent* car) = 0;
    /// The car stands still and loses its driver.
    virtual void StopAIVehicle(VehicleComponent* car) = 0;
};

}  // namespace Tamsel::Racing
