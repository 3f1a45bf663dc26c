// A race control button was pressed: the player's car hears the accelerate
// taps meant for it.
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class UIButtonFiredEvent final : public Utilities::BaseGameEvent {
public:
    enum class eButtonType { NONE = 0, ACCELERATE = 1 };

    UIButtonFiredEvent(eButtonType buttonType, GameEnums::ePlayerID playerID, GameEnums::eVehicleID vehicleID)
        : m_ButtonType(buttonType), m_PlayerID(playerID), m_VehicleID(vehicleID) {}

    eButtonType m_ButtonType = eButtonType::NONE;
    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
    GameEnums::eVehicleID m_VehicleID{};
};

}  // namespace Tamsel::Racing
