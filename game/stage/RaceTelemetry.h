// The race screen's report: "StartRace" when the race screen loads and
// "CompleteRace" when it closes, with the cars, the track, the controls, the
// restarts and how the race ended. A race of a puzzle's track or a race
// challenge is not reported (and not counted). Cleaning up resets the race
// tracker's values for the next race.
#pragma once

#include <string>

#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing {

class RaceTelemetry final : public Events::SceneTelemetry {
public:
    /// Counts the race and sends its start, unless the race is not reported.
    explicit RaceTelemetry(Flow::View* view);

    void Clean() override;
    bool IsValidTelemetryEvent() const { return m_IsValidTelemetryEvent; }

protected:
    void SendEvent(const Flow::ParameterDictionary& parameters) override;

private:
    static int GetTotalPowerupsPickedup();
    static int GetTotalBoostsUsed();

    bool m_HasUserRaceThisTrackBefore = false;
    bool m_IsValidTelemetryEvent = false;
    std::string m_TrackType;
    std::string m_TrackDetail;
};

}  // namespace Tamsel::Racing
