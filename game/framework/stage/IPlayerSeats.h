// The seats of the next race as the screens before it fill them: people and
// computer players, each with a car. The game status implements it; the
// car selection screens write through it.
#pragma once

#include <memory>

#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class VehicleDefinition;

class IPlayerSeats {
public:
    virtual ~IPlayerSeats() = default;

    /// Keeps the participant of `exception` (if any) and drops every other.
    virtual void ClearPlayerDatas(GameEnums::ePlayerID exception) = 0;
    /// Seats a participant with its car; a person's car in seat one or two
    /// is saved by the name of its vehicle id.
    virtual void SeatPlayer(GameEnums::ePlayerID seat, std::shared_ptr<VehicleDefinition> car, bool isHuman) = 0;
    /// The car of the seat, or null.
    virtual std::shared_ptr<VehicleDefinition> SeatVehicleDefinition(GameEnums::ePlayerID seat) const = 0;

    /// The seats installed now, or null.
    static IPlayerSeats* Current() { return s_Current; }
    static void SetCurrent(IPlayerSeats* seats) { s_Current = seats; }

private:
    static inline IPlayerSeats* s_Current = nullptr;
};

}  // namespace Tamsel::Racing
