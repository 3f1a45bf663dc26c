// The garage screen's report. The garage is left for the showroom and
// reopened many times in one visit: each stretch adds its seconds to the
// garage tracker and a trip to the showroom counts one entry; only closing
// the garage sends "CloseGarage", with the visit's sums, and clears them.
#pragma once

#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing::Events {

class GarageTelemetry final : public SceneTelemetry {
public:
    using SceneTelemetry::SceneTelemetry;

protected:
    void SendEvent(const Flow::ParameterDictionary& parameters) override;
};

}  // namespace Tamsel::Racing::Events
