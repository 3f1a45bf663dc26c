// A player's car crashed, and a player's car was put back on the track after
// its crash (the race's interface and statistics, the puzzle onboarding and
// the puzzle's preview hear them). After a dispatch the player id is NONE.
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleCrashEvent final : public Utilities::BaseGameEvent {
public:
    explicit VehicleCrashEvent(GameEnums::ePlayerID playerId) : m_PlayerId(playerId) {}

    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_PlayerId = GameEnums::ePlayerID::NONE;
    }

    GameEnums::ePlayerID m_PlayerId;
};

class VehicleRespawnEvent final : public Utilities::BaseGameEvent {
public:
    explicit VehicleRespawnEvent(GameEnums::ePlayerID playerId) : m_PlayerId(playerId) {}

    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_PlayerId = GameEnums::ePlayerID::NONE;
    }

    GameEnums::ePlayerID m_PlayerId;
};

}  // namespace Tamsel::Racing
