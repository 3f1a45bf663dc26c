// A player's car entered its wrong-way state (the wrong-way display hears
// it). After a dispatch the player id is NONE.
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleWrongWayGameEvent final : public Utilities::BaseGameEvent {
public:
    explicit VehicleWrongWayGameEvent(GameEnums::ePlayerID playerID) : m_PlayerID(playerID) {}

    GameEnums::ePlayerID PlayerID() const { return m_PlayerID; }
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_PlayerID = GameEnums::ePlayerID::NONE;
    }

private:
    GameEnums::ePlayerID m_PlayerID;
};

}  // namespace Tamsel::Racing
