// The steering-control onboarding popup's report: the control the player
// ended with ("CloseControlChoice").
#pragma once

#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing::Events {

class ControlChoiceTelemetry final : public SceneTelemetry {
public:
    using SceneTelemetry::SceneTelemetry;

protected:
    void SendEvent(const Flow::ParameterDictionary& parameters) override;
};

}  // namespace Tamsel::Racing::Events
