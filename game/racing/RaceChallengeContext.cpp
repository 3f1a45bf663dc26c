/*
 * Runs a challenge clock alongside the racing mode context; in each override the base class acts
 * first and the clock follows.
 */
#include "game/racing/RaceChallengeContext.h"

#include "game/challenges/ChallengeTimer.h"

namespace Tamsel::Racing {

// Defined here because the header only declares ChallengeTimer, and unique_ptr needs the full type
// to delete it.
RaceChallengeContext::RaceChallengeContext() = default;
RaceChallengeContext::~RaceChallengeContext() = default;

void RaceChallengeContext::Initialize(const ParameterDictionary& parameters) {
    RacingModeContext::Initialize(parameters);
    // A repeated call still reaches the base class but keeps the clock already made.
    if (m_ChallengeTimer) return;
    m_ChallengeTimer = std::make_unique<ChallengeTimer>();
    m_ChallengeTimer->Initialize();
}

void RaceChallengeContext::UpdateContext(float deltaTime) {
    RacingModeContext::UpdateContext(deltaTime);
    if (m_ChallengeTimer) m_ChallengeTimer->UpdateTimer(deltaTime);
}

void RaceChallengeContext::Cleanup() {
    RacingModeContext::Cleanup();
    if (m_ChallengeTimer) {
        m_ChallengeTimer->StopTimer();
        m_ChallengeTimer->CleanUp();
    }
}

}  // namespace Tamsel::Racing
