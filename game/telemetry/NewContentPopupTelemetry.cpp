/*
 * Sends the popup's own three fields as one event; the duration is the Duration field, not the
 * base class's timing, so the popup must set it first.
 */
#include "game/telemetry/NewContentPopupTelemetry.h"

#include <string>

#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing::Events {

void NewContentPopupTelemetry::SendEvent(const Flow::ParameterDictionary& /*parameters*/) {
    Telemetry::CloseWhatsNewPopup({.duration = std::to_string(Duration),
                                   .entry_point = AutoShown ? "auto" : "whatsnew_button",
                                   .exit_point = AndroidBackButtonClose ? "XTAbutton" : "close"});
}

}  // namespace Tamsel::Racing::Events
