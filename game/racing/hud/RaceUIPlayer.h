// One human player's part of the race HUD.
// Stand-in: the player's controls, widgets, boost, crash and respawn displays.
// Whether it is in use and shown, and its start countdown.
#pragma once

#include "engine/Object.h"
#include "game/framework/enums/GameEnums.h"
#include "game/racing/hud/RacingCountdown.h"

namespace Tamsel::Racing {

class VehicleComponent;

class RaceUIPlayer {
public:
    explicit RaceUIPlayer(VehicleComponent* vehicle, GameEnums::ePlayerID playerID)
        : m_Vehicle(vehicle), m_PlayerID(playerID) {}

    /// The player has a car in this race.
    bool IsInUse() const { return m_IsInUse; }
    void SetInUse(bool inUse) { m_IsInUse = inUse; }
    bool IsActive() const { return m_IsActive; }
    void SetActive(bool active) { m_IsActive = active; }
    GameEnums::ePlayerID PlayerID() const { return m_PlayerID; }
    VehicleComponent* Vehicle() const { return m_Vehicle; }
    RacingCountdown* Countdown() { return &m_Countdown; }

private:
    VehicleComponent* m_Vehicle;  // the player's car (the HUD lives with the race's cars)
    GameEnums::ePlayerID m_PlayerID;
    bool m_IsInUse = true;
    bool m_IsActive = false;
    RacingCountdown m_Countdown;
};

}  // namespace Tamsel::Racing
