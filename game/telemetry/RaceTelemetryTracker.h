// What happened around the current race: the steering control it started
// with and its changes, restarts, whether it was left from the pause menu,
// the payoff screen's choice, a new best time and a shared track. The race
// screens write most values; the race and challenge reports read them.
#pragma once

#include <string>

#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/telemetry/TelemetryTracker.h"

namespace Tamsel::Racing {

class RaceTelemetryTracker : public TelemetryTracker {
public:
    /// The race's first steering control ("finger_steering" or "edge_tap"; empty before one is known).
    std::string InitialControl;
    /// Restarts (pause menu, racing pause state, another car on the payoff screen) since the race was chosen.
    int CurrentRacesRestarted = 0;
    /// The race was left from a pause menu.
    bool RaceCancelled = false;
    /// The payoff screen's button the player took (a race payoff action; 0: none yet).
    int RacePayoffSelectedAction = 0;
    /// The race set a new best time.
    bool IsNewBestTime = false;
    /// The player shared the track from the payoff screen.
    bool DidShareMap = false;
    /// Race-controls settings changes during the race.
    int CurrentControlChanges = 0;

    /// Clears the values and counts every race-controls settings change.
    void Initialize() override;
    /// Stops counting the settings changes.
    void CleanUp() override;
    /// Clears the control changes, the cancellation, the payoff choice, the
    /// best time and the share; the initial control and the restarts stay.
    void ResetValues();

private:
    void HandleRaceControlsSettings(RaceControlsSettingsGameEvent& event);
    bool m_Listening = false;
};

}  // namespace Tamsel::Racing
