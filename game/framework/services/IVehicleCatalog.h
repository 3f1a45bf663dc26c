// What the screens below the challenges ask of the game's car catalogue,
// which the vehicle progression (above them) keeps: every car in catalogue
// order, one car by id, the onboarding car and the second player's random
// car. The vehicle progression manager answers it and is registered in
// RacingServices under this interface as well as under its own class.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class VehicleDefinition;

class IVehicleCatalog {
public:
    using Cars = std::vector<std::shared_ptr<VehicleDefinition>>;

    virtual ~IVehicleCatalog() = default;

    /// Every car of the game, in catalogue order.
    virtual const Cars& AllCarDatas() const = 0;
    /// The car with that id, or null.
    virtual std::shared_ptr<VehicleDefinition> GetVehicleDefinition(GameEnums::eVehicleID vehicleID) const = 0;
    /// The car of the first race.
    virtual std::shared_ptr<VehicleDefinition> GetTutorialVehicle() const = 0;
    /// A car for the second player that differs from player one's.
    virtual std::shared_ptr<VehicleDefinition> GetRandomSecondPlayerVehicle(
        const std::shared_ptr<VehicleDefinition>& playerOneVehicle) const = 0;
};

}  // namespace Tamsel::Racing
