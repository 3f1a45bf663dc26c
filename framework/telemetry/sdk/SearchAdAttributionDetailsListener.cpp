/*
 * Subscribes to the back end's configuration answers for as long as this singleton is active, and
 * passes a received token on. The telemetry service must be registered before Initialize runs,
 * since the lookup is made once there.
 */
#include "framework/telemetry/sdk/SearchAdAttributionDetailsListener.h"

#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "framework/telemetry/sdk/TellwaveConfiguration.h"
#include "framework/telemetry/sdk/TellwaveTelemetryService.h"

namespace Tamsel::Analytics::Tellwave::iOS {

void SearchAdAttributionDetailsListener::Initialize() {
    SingletonComponent::Initialize();
    const auto service = TelemetryServiceManager::GetService<TellwaveTelemetryService>();
    // Leaving here keeps m_Configuration empty, so Clear has nothing to unsubscribe.
    if (!service || !service->Configuration()) return;
    const std::shared_ptr<TellwaveConfiguration>& configuration = service->Configuration();
    // An answer that came before the subscription would not be raised again for it, so it is
    // handled directly.
    if (configuration->DidReceiveDataFromServer) OnServerResponseReceived(configuration.get());
    configuration->ServerResponseReceived.Add({this, &SearchAdAttributionDetailsListener::OnServerResponseReceived});
    m_Configuration = configuration;
}

void SearchAdAttributionDetailsListener::Clear() {
    // The weak pointer does not keep the configuration alive; if it is gone, its event went with
    // it.
    if (const auto configuration = m_Configuration.lock())
        configuration->ServerResponseReceived.Remove(
            {this, &SearchAdAttributionDetailsListener::OnServerResponseReceived});
    m_Configuration.reset();
    SingletonComponent::Clear();
}

void SearchAdAttributionDetailsListener::OnServerResponseReceived(Configurations::DynamicConfiguration*) {
    // The attribution request is the iOS native side's; nothing to ask for here.
}

void SearchAdAttributionDetailsListener::AttributionTokenReceived(const std::string& token) {
    TamselTelemetry::AttributionTokenReceived(token);
}

}  // namespace Tamsel::Analytics::Tellwave::iOS
