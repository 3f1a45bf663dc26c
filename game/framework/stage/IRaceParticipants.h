// What a race asks of the app-wide record of its participants, which lives
// above the modes: who holds each seat, with a car or not, a person or the
// computer, whether two people race, and where each racer's result of the
// last race goes. The game status answers it and installs itself as the
// current one while it lives.
#pragma once

#include <memory>

#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing::Races {
class RaceResults;
}
namespace Tamsel::Racing::Players {
class PlayerData;
}

namespace Tamsel::Racing {

class VehicleDefinition;

class IRaceParticipants {
public:
    virtual ~IRaceParticipants() = default;

    /// The participant of the seat, or null.
    virtual const Players::PlayerData* FindPlayerData(GameEnums::ePlayerID playerID) const = 0;
    /// The seat is taken.
    virtual bool HasPlayer(GameEnums::ePlayerID playerID) const = 0;
    /// The car of the seat's participant, or null (an empty seat, or one without a car).
    virtual std::shared_ptr<VehicleDefinition> PlayerVehicleDefinition(GameEnums::ePlayerID /*playerID*/) const {
        return nullptr;
    }
    /// The seat is taken by a participant with a car.
    virtual bool HasVehicleDefinition(GameEnums::ePlayerID playerID) const = 0;
    /// The seat is taken by a person.
    virtual bool IsHumanPlayer(GameEnums::ePlayerID playerID) const = 0;
    /// Seats one and two are both taken by people.
    virtual bool IsMultiplayer() const = 0;
    /// Every participant's result of the last race dropped.
    virtual void ClearRaceResults() = 0;
    /// Keeps the racer's result of the race that ended (nothing for an empty seat).
    virtual void SetRaceResult(GameEnums::ePlayerID playerID, std::shared_ptr<Races::RaceResults> results) = 0;
    /// The racer's race position now (1 = first), which the record remembers for a human
    /// seat; 0 when the seat is empty.
    virtual int GetPlayerPosition(GameEnums::ePlayerID /*playerID*/) { return 0; }
    /// The position last remembered for the human PLAYER_ONE, resp. PLAYER_TWO; 0 for any
    /// other seat and for a seat the computer drives.
    virtual int GetHumanPlayerCurrentPlacement(GameEnums::ePlayerID /*playerID*/) const { return 0; }

    /// The racer's place in the race (1 leads); 0 for an empty seat.
    virtual int PlayerPosition(GameEnums::ePlayerID /*playerID*/) { return 0; }

    /// The record installed now, or null.
    static IRaceParticipants* Current() { return s_Current; }
    static void SetCurrent(IRaceParticipants* participants) { s_Current = participants; }

private:
    static inline IRaceParticipants* s_Current = nullptr;
};

}  // namespace Tamsel::Racing
