// What the challenge screens ask of the app-wide game status, which lives
// above them: a new race seated (the person in seat one, the computer in the
// seats after it) and the stage the next scene opens; the main menu also
// asks for the saved players and tracks. The game status
// answers it and installs itself as the current one while it lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class VehicleDefinition;
namespace Grids {
class StageDataManager;
}

class IChallengeGameStatus {
public:
    virtual ~IChallengeGameStatus() = default;

    /// Every seat emptied; seat one the person with `humanCar`, seats two on
    /// the computer with `computerCars` in order (a car it does not know is
    /// left out).
    virtual void SeatNewRace(const std::shared_ptr<VehicleDefinition>& humanCar,
                             const std::vector<GameEnums::eVehicleID>& computerCars) = 0;
    /// The stage the next scene opens ("" for none).
    virtual void SetSelectedStageId(std::string stageId) = 0;
    /// The stage the next scene opens ("" for none).
    virtual const std::string& SelectedStageId() const {
        static const std::string s_None;
        return s_None;
    }

    /// Seats the saved human players again when none is seated.
    virtual void LoadHumanPlayers() {}
    /// The player's saved tracks, or null.
    virtual Grids::StageDataManager* UserStageRecords() const { return nullptr; }

    /// The status installed now, or null.
    static IChallengeGameStatus* Current() { return s_Current; }
    static void SetCurrent(IChallengeGameStatus* status) { s_Current = status; }

private:
    static inline IChallengeGameStatus* s_Current = nullptr;
};

}  // namespace Tamsel::Racing
