#include "game/telemetry/GarageTelemetry.h"

#include <string>

#include "game/telemetry/GarageTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/Telemetry.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing::Events {

void GarageTelemetry::SendEvent(const Flow::ParameterDictionary& /*parameters*/) {
    GarageTelemetryTracker* garage = FindTelemetryTracker<GarageTelemetryTracker>();
    if (garage == nullptr) return;
    garage->TotalGarageDuration += GetDurationInt();
    if (LastUsedActionKey() != "CLOSE") {
        garage->TotalShowroomEntries += 1;
        return;
    }
    using Properties = ::TelemetryCustomUserPropertiesHandler;
    Telemetry::CloseGarage(
        std::to_string(garage->TotalGarageDuration),
        std::to_string(Properties::GetIntPropertyValue(Properties::eCustomUserProperties::TOTAL_NB_CAR_UNLOCKED)),
        std::to_string(garage->TotalGarageScroll), std::to_string(garage->TotalShowroomEntries),
        std::to_string(garage->TotalShowroomRotate), std::to_string(garage->TotalShowroomEdgesTapped));
    garage->TotalGarageDuration = 0;
    garage->TotalGarageScroll = 0;
    garage->TotalShowroomEntries = 0;
    garage->TotalShowroomRotate = 0;
    garage->TotalShowroomEdgesTapped = 0;
}

}  // namespace Tamsel::Racing::Events
