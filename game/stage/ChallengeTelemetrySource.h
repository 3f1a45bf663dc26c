// What the challenge and reward trackers read of the modes: the challenge
// and vehicle progressions, the race's finishing positions and the current
// scene's endless-runner or stadium context. The game initializer registers
// one under IChallengeTelemetrySource.
#pragma once

#include "game/telemetry/IChallengeTelemetrySource.h"

namespace Tamsel::Racing {

class ChallengeTelemetrySource final : public IChallengeTelemetrySource {
public:
    Progress GetProgress() const override;
    std::optional<Entry> GetCurrentEntry(GameEnums::eChallengeType type) const override;
    int PlayerOnePosition() const override;
    std::optional<EndlessRunnerRun> GetEndlessRunnerRun() const override;
    std::optional<StadiumLevel> GetStadiumLevel() const override;
};

}  // namespace Tamsel::Racing
