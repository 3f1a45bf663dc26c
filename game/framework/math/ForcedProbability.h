// A chance that rises after every failure, so that a rare event cannot stay
// away for long: after `maxAttempts` failures in a row the chance is 1.
// A success brings it back to the start.
#pragma once

namespace Tamsel::Racing {

class ForcedProbability {
public:
    ForcedProbability() = default;
    /// The start is clamped to 0..1.
    ForcedProbability(float startProbability, int maxAttempts);
    /// A fresh copy: the other's start and attempts, at the start.
    ForcedProbability(const ForcedProbability& other);
    ForcedProbability& operator=(const ForcedProbability& other) = default;

    float StartProbability() const { return m_StartProbability; }
    float CurrentProbability() const { return m_CurrentProbability; }
    int MaxAttempts() const { return m_MaxAttempts; }

    /// Draws from the engine's random source; true on success.
    bool GetValue();

private:
    float m_StartProbability = 0.0f;    // 0..1
    float m_CurrentProbability = 0.0f;  // grows after each failure
    int m_MaxAttempts = 0;              // failures until the chance is 1
};

}  // namespace Tamsel::Racing
