#include "framework/telemetry/startup/AnalyticsInitializer.h"

#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/telemetry/core/ConfigurationsUserProperties.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/startup/TelemetryStartup.h"

namespace Tamsel::Analytics {

void AnalyticsInitializer::StartTelemetry(const AnalyticsSettings* settings) {
    Tamsel::Configurations::DynamicConfiguration::SetUserProperties(
        std::make_shared<Configurations::ConfigurationsUserProperties>());
    TamselTelemetry::SetStartup(std::make_shared<TelemetryStartup>(settings ? settings->EmailRecipient() : ""));
    TamselTelemetry::Initialize();
}

void AnalyticsInitializer::InitializeModule() {
    StartTelemetry(Settings().get());
    OnSuccess();
}

}  // namespace Tamsel::Analytics
