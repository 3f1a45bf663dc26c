// What the scene's visuals ask of the register of cars, which lives above
// them: the car a player drives. The vehicle manager answers it and is
// registered in RacingServices under this interface while the scene runs.
#pragma once

#include "game/framework/enums/GameEnums.h"

namespace Engine {
class Component;
}

namespace Tamsel::Racing {

class IPlayerVehicles {
public:
    virtual ~IPlayerVehicles() = default;

    /// The car component of the player's car, or null when the player has none.
    virtual Engine::Component* PlayerVehicleComponent(GameEnums::ePlayerID playerID) const = 0;
};

}  // namespace Tamsel::Racing
