// The mode context of every race scene.
// Stand-in: the race states, the HUD and the cameras of the racing mode.
// It holds what the rest of the game relies on so far: the racers' race
// clocks and whether the race was started from a puzzle.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/stage/GameSceneContext.h"
#include "game/racing/RaceStatsHandler.h"

namespace Tamsel::Racing {

class RacingModeContext : public GameSceneContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RacingModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::RacingModeContext; }
    bool IsRacingMode() const override { return true; }

    bool IsFromPuzzleMode() const { return m_IsFromPuzzleMode; }
    void SetIsFromPuzzleMode(bool value) { m_IsFromPuzzleMode = value; }
    /// Two people race on one device (the game status's seats, copied when the race scene starts).
    bool IsMultiplayer() const { return m_IsMultiplayer; }
    void SetIsMultiplayer(bool value) { m_IsMultiplayer = value; }
    /// A race challenge (a kind of race with a target time).
    virtual bool IsRaceChallenge() const { return false; }

    /// One race clock per racer, in seat order.
    const std::vector<std::unique_ptr<RaceStatsHandler>>& RaceStatsHandlers() const { return m_RaceStatsHandlers; }
    /// Adds a race clock for the player and returns it.
    RaceStatsHandler& AddRaceStatsHandler(GameEnums::ePlayerID playerID);
    /// The first race clock of that player, or null.
    RaceStatsHandler* GetRaceStatsHandlerForPlayer(GameEnums::ePlayerID playerID) const;

private:
    bool m_IsFromPuzzleMode = false;
    bool m_IsMultiplayer = false;
    std::vector<std::unique_ptr<RaceStatsHandler>> m_RaceStatsHandlers;
};

}  // namespace Tamsel::Racing
