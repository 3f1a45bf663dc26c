/*
 * Builds race participants, the AI constructor through the general one, and empties them. CleanUp
 * leaves the seat and human flag untouched.
 */
#include "game/stage/status/PlayerData.h"

#include "game/framework/definitions/VehicleDefinition.h"

namespace Tamsel::Racing::Players {

PlayerData::PlayerData(std::shared_ptr<Racing::VehicleDefinition> vehicleDefinition, GameEnums::ePlayerID playerID,
                       bool isHuman)
    : m_PlayerID(playerID), m_VehicleDefinition(std::move(vehicleDefinition)), m_IsHuman(isHuman) {}

PlayerData::PlayerData(GameEnums::ePlayerID playerID, std::shared_ptr<Racing::VehicleDefinition> vehicleDefinition)
    : PlayerData(std::move(vehicleDefinition), playerID, false) {}

void PlayerData::CleanUp() {
    m_VehicleDefinition.reset();
    m_RaceResult.reset();
    // The progress exists from construction on, so after this readers must expect null.
    m_RaceProgress.reset();
}

}  // namespace Tamsel::Racing::Players
