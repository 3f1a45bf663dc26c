// Who races, read in an app test once the race scene is open: player one's
// car object (its instance id, to tell it is the very object car selection
// showed) and the seats of the game status with their cars.
#pragma once

#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace AppTesting {

/// The instance id of the race's car object driven by player one, or 0.
inline int PlayerOneRaceCarId() {
    using namespace Tamsel::Racing;
    int id = 0;
    if (const auto* vehicles = RacingServices::Get<VehicleManager>())
        for (int i = 0; i < vehicles->TotalNumVehicles(); ++i)
            if (const VehicleComponent* car = vehicles->GetVehicle(i);
                car != nullptr && car->PlayerID() == GameEnums::ePlayerID::PLAYER_ONE)
                if (const auto* grid = car->GetComponentInParent<GridObject>())
                    id = grid->gameObject()->GetInstanceID();
    return id;
}

/// Seats one to six that are taken: each one's car and whether a person drives it.
inline std::vector<std::pair<Tamsel::Racing::GameEnums::eVehicleID, bool>> RaceSeats() {
    using namespace Tamsel::Racing;
    std::vector<std::pair<GameEnums::eVehicleID, bool>> seats;
    for (int seat = 1; seat <= 6; ++seat)
        if (const auto player = GameStatus::Instance()->GetPlayerData(static_cast<GameEnums::ePlayerID>(seat)))
            seats.emplace_back(player->VehicleDefinition()->VehicleID(), player->IsHuman());
    return seats;
}

}  // namespace AppTesting
