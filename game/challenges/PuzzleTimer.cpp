#include "game/challenges/PuzzleTimer.h"

#include <algorithm>

#include "game/telemetry/ChallengeTelemetryTracker.h"

namespace Tamsel::Racing {

void PuzzleTimer::StopTimer() {
    ChallengeTimer::StopTimer();
    m_SecondsSpent = std::max(m_SecondsSpent, 1);
    ChallengeTelemetryTracker::PuzzleChallengeDurationInSeconds = m_SecondsSpent;
}

}  // namespace Tamsel::Racing
