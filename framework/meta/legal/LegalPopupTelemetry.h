// The legal package's front to the telemetry: every event it sends, with
// the whitelist in force.
#pragma once

#include <optional>
#include <string_view>

#include "framework/telemetry/core/EventParameters.h"

namespace Tamsel::Legal {

class LegalPopupTelemetry {
public:
    struct Events {
        static constexpr std::string_view PopupShown = "LegalPopup.PopupShown";
        static constexpr std::string_view LinkPressed = "LegalPopup.LinkPressed";
        static constexpr std::string_view ConfirmPressed = "LegalPopup.ConfirmPressed";
    };

    static void LogEvent(std::string_view eventName,
                         std::optional<Analytics::EventParameters> parameters = std::nullopt);
};

}  // namespace Tamsel::Legal
