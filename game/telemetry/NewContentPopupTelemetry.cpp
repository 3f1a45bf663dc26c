#include "game/telemetry/NewContentPopupTelemetry.h"

#include <string>

#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing::Events {

void NewContentPopupTelemetry::SendEvent(const Flow::ParameterDictionary& /*parameters*/) {
    Telemetry::CloseWhatsNewPopup(std::to_string(Duration), AutoShown ? "auto" : "whatsnew_button",
                                  AndroidBackButtonClose ? "XTAbutton" : "close");
}

}  // namespace Tamsel::Racing::Events
