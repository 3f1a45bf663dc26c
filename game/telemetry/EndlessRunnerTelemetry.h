// The endless runner's report ("CloseEndlessRunner"): how a run was entered
// and left, its score, coins, pieces and car. It is sent on demand
// (SendTelemetry) by the screens that end a run, never by its view's close.
// Outside an endless-runner scene (no run to read) it logs and sends
// nothing.
#pragma once

#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing::Events {

class EndlessRunnerTelemetry final : public SceneTelemetry {
public:
    using SceneTelemetry::SceneTelemetry;

    /// Sends the report of the current run now.
    void SendTelemetry();

protected:
    /// Only cleans up: closing the view sends nothing.
    void CloseView(const Flow::ParameterDictionary& parameters) override;
    void SendEvent(const Flow::ParameterDictionary& parameters) override;
};

}  // namespace Tamsel::Racing::Events
