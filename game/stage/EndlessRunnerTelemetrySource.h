// What the endless runner's report reads of the current scene's run: the
// scene's endless-runner context and player one's car. The game initializer
// registers one under IEndlessRunnerTelemetrySource.
#pragma once

#include "game/telemetry/IEndlessRunnerTelemetrySource.h"

namespace Tamsel::Racing {

class EndlessRunnerTelemetrySource final : public IEndlessRunnerTelemetrySource {
public:
    std::optional<EndlessRunnerRunReport> GetEndlessRunnerRunReport() const override;
};

}  // namespace Tamsel::Racing
