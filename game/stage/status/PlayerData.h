// One participant of a race: the seat, the car, whether a person or the AI
// drives it, how far it has come and, once finished, its result.
#pragma once

#include <memory>

#include "game/framework/enums/GameEnums.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/racing/RaceResults.h"

namespace Tamsel::Racing {
class VehicleDefinition;
}

namespace Tamsel::Racing::Players {

class PlayerData {
public:
    /// Any participant.
    PlayerData(std::shared_ptr<Racing::VehicleDefinition> vehicleDefinition, GameEnums::ePlayerID playerID,
               bool isHuman);
    /// An AI opponent.
    PlayerData(GameEnums::ePlayerID playerID, std::shared_ptr<Racing::VehicleDefinition> vehicleDefinition);

    GameEnums::ePlayerID PlayerID() const { return m_PlayerID; }
    const std::shared_ptr<Racing::VehicleDefinition>& VehicleDefinition() const { return m_VehicleDefinition; }
    void SetVehicleDefinition(std::shared_ptr<Racing::VehicleDefinition> definition) {
        m_VehicleDefinition = std::move(definition);
    }
    const std::shared_ptr<RaceResults>& RaceResult() const { return m_RaceResult; }
    void SetRaceResult(std::shared_ptr<RaceResults> result) { m_RaceResult = std::move(result); }
    const std::shared_ptr<Racing::RaceProgress>& RaceProgress() const { return m_RaceProgress; }
    void SetRaceProgress(std::shared_ptr<Racing::RaceProgress> progress) { m_RaceProgress = std::move(progress); }
    bool IsHuman() const { return m_IsHuman; }
    void SetIsHuman(bool isHuman) { m_IsHuman = isHuman; }

    /// Drops the car, the result and the progress.
    void CleanUp();

private:
    GameEnums::ePlayerID m_PlayerID;
    std::shared_ptr<Racing::VehicleDefinition> m_VehicleDefinition;
    std::shared_ptr<RaceResults> m_RaceResult;
    std::shared_ptr<Racing::RaceProgress> m_RaceProgress = std::make_shared<Racing::RaceProgress>();
    bool m_SinglePlayerIsWinner = false;  // never set
    bool m_IsHuman = false;
};

}  // namespace Tamsel::Racing::Players
