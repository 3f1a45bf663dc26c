// A player's car drives against the race direction (the race shows its
// wrong-way warning).
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleWrongWayGameEvent final : public Utilities::BaseGameEvent {
public:
    explicit VehicleWrongWayGameEvent(GameEnums::ePlayerID playerID) : m_PlayerID(playerID) {}
    GameEnums::ePlayerID m_PlayerID;
};

}  // namespace Tamsel::Racing
