// The pause popup's report ("PauseMenu"): the kind of race it paused, how
// long it was open and how it was left.
#pragma once

#include <string>

#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing::Events {

class PauseMenuTelemetry final : public SceneTelemetry {
public:
    using SceneTelemetry::SceneTelemetry;

    const std::string& EntryPoint() const { return m_EntryPoint; }

protected:
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void SendEvent(const Flow::ParameterDictionary& parameters) override;

private:
    std::string m_EntryPoint = "race";
};

}  // namespace Tamsel::Racing::Events
