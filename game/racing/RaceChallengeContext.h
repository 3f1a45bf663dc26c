// The race context of race challenges and puzzle races: a racing mode
// context with the challenge clock, created at initialisation, advanced each
// frame after the race and stopped at clean-up.
#pragma once

#include <memory>

#include "game/racing/RacingModeContext.h"

namespace Tamsel::Racing {

class ChallengeTimer;

class RaceChallengeContext : public RacingModeContext {
public:
    RaceChallengeContext();
    ~RaceChallengeContext() override;

    bool IsRaceChallenge() const override { return !IsFromPuzzleMode(); }
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    void UpdateContext(float deltaTime) override;
    void Cleanup() override;

    /// The challenge clock; null before initialisation.
    ChallengeTimer* GetChallengeTimer() const { return m_ChallengeTimer.get(); }
    /// The challenge clock of a race context, or null (a free race has none).
    static ChallengeTimer* ChallengeTimerOf(const MachineContext* context) {
        const auto* challenge = dynamic_cast<const RaceChallengeContext*>(context);
        return challenge != nullptr ? challenge->GetChallengeTimer() : nullptr;
    }

private:
    std::unique_ptr<ChallengeTimer> m_ChallengeTimer;
};

}  // namespace Tamsel::Racing
