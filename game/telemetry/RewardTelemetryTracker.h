// What it took to earn a reward: the play time and the puzzles and race
// challenges completed in the cycle from one reward unlock to the next,
// reported with the reward ("GetReward") and then started over.
#pragma once

#include <string_view>

#include "game/telemetry/TelemetryTracker.h"

namespace Tamsel::Racing {

class RewardUnlockedGameEvent;
class ChallengeCompletedGameEvent;

class RewardTelemetryTracker : public TelemetryTracker {
public:
    static constexpr std::string_view SAVE_KEY_DURATION_IN_SECONDS = "DurationInSeconds";
    static constexpr std::string_view SAVE_KEY_NUMBER_OF_PUZZLES_PLAYED_THIS_CYCLE = "NumberOfPuzzledPlayedThisCycle";
    static constexpr std::string_view SAVE_KEY_NUMBER_OF_RACE_CHALLENGES_PLAYED_THIS_CYCLE =
        "NumberOfRaceChallengesPlayedThisCycle";

    /// Loads the cycle and listens to completed challenges and unlocked rewards.
    void Initialize() override;
    /// Stops listening.
    void CleanUp() override;
    /// Adds the frame's time to the cycle.
    void UpdateTracker(float deltaTime) override;

    float DurationInSeconds() const { return m_DurationInSeconds; }
    int NumberOfPuzzlesPlayedThisCycle() const { return m_NumberOfPuzzlesPlayedThisCycle; }
    int NumberOfRaceChallengesPlayedThisCycle() const { return m_NumberOfRaceChallengesPlayedThisCycle; }

private:
    void HandleChallengeCompleted(ChallengeCompletedGameEvent& event);
    void HandleRewardUnlocked(RewardUnlockedGameEvent& event);

    int m_CurrentMaxRedWheels = 0;
    float m_DurationInSeconds = 0.0f;
    int m_NumberOfPuzzlesPlayedThisCycle = 0;
    int m_NumberOfRaceChallengesPlayedThisCycle = 0;
    bool m_Listening = false;
};

}  // namespace Tamsel::Racing
