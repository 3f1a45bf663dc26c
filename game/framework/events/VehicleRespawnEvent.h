// A player's car respawned on the road. After a dispatch the player id is NONE.
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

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
