// What the code below the racing mode asks of the race HUD: a car's pickup
// shown on its player's HUD, and a lap hologram's new lap number flown into
// its player's lap counter. The racing mode's HUD answers it; the race's
// context hands it out (IRaceModeQueries::RaceHUD).
#pragma once

#include <functional>

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/PowerUpEvents.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class IRaceHUD {
public:
    virtual ~IRaceHUD() = default;

    /// The HUD of that player (when it has one) shows the power-up picked up.
    virtual void PowerupPickedUp(GameEnums::ePlayerID playerID, eVehiclePowerupPickupType pickupType) = 0;
    /// The lap counter of that player flies the container to itself and changes its lap, then
    /// calls `onCompleted`. False when the player has no lap counter (`onCompleted` not called).
    virtual bool PlayNewLapAnimation(GameEnums::ePlayerID playerID, Engine::Transform* uiVisualContainer,
                                     std::function<void()> onCompleted) = 0;

    /// The HUD of the scene's race, or null outside a race or without a HUD.
    static IRaceHUD* Current();
};

}  // namespace Tamsel::Racing
