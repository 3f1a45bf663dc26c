/*
 * Lets the base timer stop first, then raises its seconds to at least 1, so a puzzle solved in 0
 * seconds is reported as 1.
 */
#include "game/challenges/PuzzleTimer.h"

#include <algorithm>

#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

void PuzzleTimer::StopTimer() {
    ChallengeTimer::StopTimer();
    m_SecondsSpent = std::max(m_SecondsSpent, 1);
    if (auto* challenge = FindTelemetryTracker<ChallengeTelemetryTracker>())
        challenge->PuzzleChallengeDurationInSeconds = m_SecondsSpent;
}

}  // namespace Tamsel::Racing
