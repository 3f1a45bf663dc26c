/*
 * Builds the configuration, hands it to the telemetry service and registers that service, then
 * prepares the attribution listener. The listener looks the service up when it initialises, so
 * registration comes first.
 */
#include "framework/telemetry/sdk/TellwaveInitializer.h"

#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "framework/telemetry/sdk/SearchAdAttributionDetailsListener.h"
#include "framework/telemetry/sdk/TellwaveConfiguration.h"
#include "framework/telemetry/sdk/TellwaveTelemetryService.h"

namespace Tamsel::Analytics::Tellwave::Initialization {

void TellwaveInitializer::InitializeModule() {
    auto configuration = Configurations::DynamicConfiguration::Create<TellwaveConfiguration>();
    // Must precede the service's construction, which loads the configuration and may start the
    // client with the resulting URL.
    if (Settings()) configuration->SetDefaultServerUrl(Settings()->StandardServerUrl());
    TelemetryServiceManager::Add<TellwaveTelemetryService>(
        std::make_shared<TellwaveTelemetryService>(std::move(configuration)));
    // Without settings the listener is wanted by default; an instance that already exists is left
    // as it is.
    if ((!Settings() || Settings()->IsSearchAdAttributionEnabled()) &&
        iOS::SearchAdAttributionDetailsListener::IsInstanceNull())
        iOS::SearchAdAttributionDetailsListener::PrewarmInstance();
    OnSuccess();
}

bool TellwaveInitializer::IsModuleInitialized() const {
    const auto service = TelemetryServiceManager::GetService<TellwaveTelemetryService>();
    return service && service->IsSdkInitialized();
}

}  // namespace Tamsel::Analytics::Tellwave::Initialization
