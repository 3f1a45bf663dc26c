// What the evaluation knows of the human: the tap rate of the last sample
// (saved as "PlayerTapRate"), the saved difficulty adjustment
// ("DifficultyAdjustment") and the launch ratio of this race (not saved),
// with what an AI driver would take from them.
#pragma once

namespace Tamsel::Racing {

class PlayerEvaluationData {
public:
    float m_AverageTapRatePerSecond = 0.0f;  // taps a second of the last sampling period
    float m_DifficultyAdjustment = 0.0f;     // moves with the human's wins and losses
    float m_InitialBoostPercentage = 0.0f;   // the human's launch ratio this race, 0..1

    /// The tap rate is below the AI's floor of taps.
    bool IsPlayerTapBelowMinimumThreshold() const;
    /// Seconds between an AI's taps: the human's rate, never slower than the floor.
    float GetAITapInterval() const;
    /// The human's launch ratio times a random factor of the configured spread, clamped to 0..1.
    float GetAIInitialBoostPercentage() const;
};

}  // namespace Tamsel::Racing
