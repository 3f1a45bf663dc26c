// A player's car crashed, and a player's car was put back on the track after
// its crash (the race's interface and statistics hear them).
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleCrashEvent final : public Utilities::BaseGameEvent {
public:
    explicit VehicleCrashEvent(GameEnums::ePlayerID playerID) : m_PlayerID(playerID) {}
    GameEnums::ePlayerID m_PlayerID;
};

class VehicleRespawnEvent final : public Utilities::BaseGameEvent {
public:
    explicit VehicleRespawnEvent(GameEnums::ePlayerID playerID) : m_PlayerID(playerID) {}
    GameEnums::ePlayerID m_PlayerID;
};

}  // namespace Tamsel::Racing
