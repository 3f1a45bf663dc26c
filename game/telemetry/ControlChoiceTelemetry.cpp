/*
 * Reads the single-player steering control and the view's duration at the moment of sending, and
 * passes both on as one CloseControlChoice event.
 */
#include "game/telemetry/ControlChoiceTelemetry.h"

#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing::Events {

void ControlChoiceTelemetry::SendEvent(const Flow::ParameterDictionary& /*parameters*/) {
    Telemetry::CloseControlChoice(
        {.control_type = RacingTelemetryService::GetCurrentControl(eRaceControlsPlayerMode::SINGLEPLAYER),
         .duration = GetDuration()});
}

}  // namespace Tamsel::Racing::Events
