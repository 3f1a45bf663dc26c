/*
 * Forwards an event to TamselTelemetry with the last argument fixed at false, so callers of this
 * front cannot choose it.
 */
#include "framework/meta/legal/LegalPopupTelemetry.h"

#include <utility>

#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Legal {

void LegalPopupTelemetry::LogEvent(std::string_view eventName, std::optional<Analytics::EventParameters> parameters) {
    Analytics::TamselTelemetry::LogEvent(eventName, std::move(parameters), false);
}

}  // namespace Tamsel::Legal
