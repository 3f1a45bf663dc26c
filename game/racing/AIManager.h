// The scene service of the AI opponents.
// Stand-in: the opponents' driving.
// It holds only what the stage and the race rely on so far: the per-frame
// update the stage drives with its own frame time, which advances every
// registered opponent; the race's start, reset and result, which it counts;
// and a car's race distance from the human, which it does not measure (0).
#pragma once

#include <vector>

#include "engine/Delegate.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class VehicleComponent;

class AIManager : public IRacingService {
public:
    using Opponent = Tamsel::Delegate<void(float)>;

    AIManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::AIManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::AIManager; }
    void Initialize() override {}
    void CleanUp() override { m_Opponents.clear(); }

    /// The per-frame update of the AI opponents.
    void UpdateManager(float deltaTime) {
        // By index: an opponent may join or leave during the pass.
        for (std::size_t i = 0; i < m_Opponents.size(); ++i) m_Opponents[i](deltaTime);
    }

    /// The opponents start driving.
    void StartRace() { ++m_RaceStarts; }
    /// The opponents' controllers are cleared for a restart.
    void ResetRace() { ++m_RaceResets; }
    /// The difficulty follows the race's result (the winner's margin).
    void OnRaceCompleted(float winnerMargin) {
        ++m_RacesCompleted;
        m_LastWinnerMargin = winnerMargin;
    }
    /// How far the car is ahead of the human player along the race (negative behind).
    virtual float GetRaceDistanceFromHumanPlayer(const VehicleComponent* /*vehicle*/) const { return 0.0f; }

    int RaceStarts() const { return m_RaceStarts; }
    int RaceResets() const { return m_RaceResets; }
    int RacesCompleted() const { return m_RacesCompleted; }
    float LastWinnerMargin() const { return m_LastWinnerMargin; }

    void AddOpponent(Opponent opponent) { m_Opponents.push_back(std::move(opponent)); }
    void RemoveOpponent(const Opponent& opponent) { std::erase(m_Opponents, opponent); }

private:
    std::vector<Opponent> m_Opponents;
    int m_RaceStarts = 0;
    int m_RaceResets = 0;
    int m_RacesCompleted = 0;
    float m_LastWinnerMargin = 0.0f;
};

}  // namespace Tamsel::Racing
