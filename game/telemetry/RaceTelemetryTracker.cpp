/*
 * Counts settings events between Initialize and CleanUp. m_Listening records that the handler is
 * registered, so CleanUp without a prior Initialize, or called twice, removes nothing.
 */
#include "game/telemetry/RaceTelemetryTracker.h"

#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

using Utilities::GameEventDispatcher;

void RaceTelemetryTracker::Initialize() {
    TelemetryTracker::Initialize();
    ResetValues();
    GameEventDispatcher::AddEventHandler<RaceControlsSettingsGameEvent>(
        {this, &RaceTelemetryTracker::HandleRaceControlsSettings});
    m_Listening = true;
}

void RaceTelemetryTracker::CleanUp() {
    TelemetryTracker::CleanUp();
    if (!m_Listening) return;
    // Names the same object and method as the registration did; a handler left behind would still
    // point at this tracker after it is gone.
    GameEventDispatcher::RemoveEventHandler<RaceControlsSettingsGameEvent>(
        {this, &RaceTelemetryTracker::HandleRaceControlsSettings});
    m_Listening = false;
}

void RaceTelemetryTracker::ResetValues() {
    CurrentControlChanges = 0;
    RaceCancelled = false;
    RacePayoffSelectedAction = 0;
    IsNewBestTime = false;
    DidShareMap = false;
}

void RaceTelemetryTracker::HandleRaceControlsSettings(RaceControlsSettingsGameEvent& /*event*/) {
    ++CurrentControlChanges;
}

}  // namespace Tamsel::Racing
