// A puzzle's challenge clock: a challenge timer whose stop counts at least
// one second and reports the seconds as the puzzle's duration.
#pragma once

#include "game/challenges/ChallengeTimer.h"

namespace Tamsel::Racing {

class PuzzleTimer : public ChallengeTimer {
public:
    /// The base stop; then at least 1 second, written to the challenge tracker.
    void StopTimer() override;
};

}  // namespace Tamsel::Racing
