/*
 * Reports a garage visit that can span several openings of the view. Each SendEvent adds its
 * seconds to the shared GarageTelemetryTracker. The last used action then decides between counting
 * a showroom entry and sending the sums.
 */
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
    // Added before the action is checked, so the closing stretch is included: 20 and 15 seconds
    // ending in the showroom, then 5 ending in CLOSE, send 40 seconds and 2 entries.
    garage->TotalGarageDuration += GetDurationInt();
    if (LastUsedActionKey() != "CLOSE") {
        garage->TotalShowroomEntries += 1;
        return;
    }
    using Properties = ::TelemetryCustomUserPropertiesHandler;
    Telemetry::CloseGarage({.duration = std::to_string(garage->TotalGarageDuration),
                            .nb_unlocked_cars = std::to_string(Properties::GetIntPropertyValue(
                                Properties::eCustomUserProperties::TOTAL_NB_CAR_UNLOCKED)),
                            .nb_scroll = std::to_string(garage->TotalGarageScroll),
                            .nb_showroom_entry = std::to_string(garage->TotalShowroomEntries),
                            .nb_showroom_rotate = std::to_string(garage->TotalShowroomRotate),
                            .nb_showroom_edges = std::to_string(garage->TotalShowroomEdgesTapped)});
    // Cleared only once the event has been built from them; IsGarageAutoScrolling is a state, not
    // a sum, and keeps its value.
    garage->TotalGarageDuration = 0;
    garage->TotalGarageScroll = 0;
    garage->TotalShowroomEntries = 0;
    garage->TotalShowroomRotate = 0;
    garage->TotalShowroomEdgesTapped = 0;
}

}  // namespace Tamsel::Racing::Events
