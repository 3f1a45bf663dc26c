#include "game/telemetry/RacingTelemetryService.h"

#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing {

void RacingTelemetryService::LateUpdate() { TelemetryCustomUserPropertiesHandler::SendPendingProperties(); }

}  // namespace Tamsel::Racing
