#include "framework/telemetry/core/ConfigurationsUserProperties.h"

#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Analytics::Configurations {

void ConfigurationsUserProperties::SetUserProperty(std::string_view name, std::string_view value) {
    TamselTelemetry::SetCustomUserProperty(name, std::string(value));
}

}  // namespace Tamsel::Analytics::Configurations
