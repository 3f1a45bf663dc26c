/*
 * Brings the hub's ad service to life and answers the ad framework's questions about it.
 * Initialize waits for an enabled configuration from the server, subscribes to the service's
 * class-wide initialised event and then makes the service; the event leads to
 * OnSDKInitializeComplete, which marks the wrapper ready. The loaded checks pass the placement on
 * to the service's static cache queries and don't touch m_Service.
 */
#include "framework/crosspromo/hub/TamselNetworkHubWrapper.h"

#include <algorithm>

#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/crosspromo/hub/TamselNetworkHubAdHandler.h"
#include "framework/crosspromo/hub/TamselNetworkHubAdService.h"
#include "framework/crosspromo/hub/TamselNetworkHubConfiguration.h"

namespace Tamsel::CrossPromo {

std::shared_ptr<TamselNetworkHubWrapper> TamselNetworkHubWrapper::Load() {
    return RegisterService<TamselNetworkHubWrapper>(MODULE_KEY);
}

void TamselNetworkHubWrapper::Initialize() {
    AdWrapper::Initialize();
    if (m_IsAdFeaturesInitialized) return;
    const Advertisement::AdWrapperConfiguration* configuration = Configuration();
    // Returns with the flag still unset, so a later call can start the service once the
    // configuration is enabled and has come from the server.
    if (!configuration || !configuration->Enabled || !m_IsUpdatedFromServer) return;
    m_IsAdFeaturesInitialized = true;
    const Tamsel::Delegate<void()> complete(this, &TamselNetworkHubWrapper::OnSDKInitializeComplete);
    // Removing first keeps a single subscription, and subscribing before the service exists means
    // an event raised while it is being made still arrives.
    TamselNetworkHubAdService::OnIntialized().Remove(complete);
    TamselNetworkHubAdService::OnIntialized().Add(complete);
    m_Service = std::make_shared<TamselNetworkHubAdService>();
    Core::CoreServices::Set<TamselNetworkHubAdService>(m_Service);
}

void TamselNetworkHubWrapper::OnSDKInitializeComplete() {
    // Unsubscribes so that a later initialised event doesn't complete this wrapper again; the
    // delegate names the same object and method as the one added in Initialize.
    TamselNetworkHubAdService::OnIntialized().Remove(
        Tamsel::Delegate<void()>(this, &TamselNetworkHubWrapper::OnSDKInitializeComplete));
    SetInitComplete();
}

std::optional<bool> TamselNetworkHubWrapper::IsInterstitialLoaded(const Advertisement::AdConfig::AdEntry& adEntry) {
    return TamselNetworkHubAdService::IsInterstitialAdCached(adEntry);
}

// Videos share the interstitials' cache check, so both questions get the same answer for a
// placement.
std::optional<bool> TamselNetworkHubWrapper::IsVideoAdLoaded(const Advertisement::AdConfig::AdEntry& adEntry) {
    return TamselNetworkHubAdService::IsInterstitialAdCached(adEntry);
}

std::optional<bool> TamselNetworkHubWrapper::IsHubButtonAdLoaded(const Advertisement::AdConfig::AdEntry& adEntry) {
    return TamselNetworkHubAdService::IsHubButtonAdCached(adEntry);
}

bool TamselNetworkHubWrapper::IsAdsSDK() const {
    const Advertisement::AdWrapperConfiguration* configuration = Configuration();
    if (!configuration) return false;
    return std::any_of(configuration->Locations.begin(), configuration->Locations.end(),
                       [](const auto& entry) { return entry.Enabled && entry.Type.value_or("") == "Reward"; });
}

void TamselNetworkHubWrapper::CreateInstance() { GetHandlerInstance<TamselNetworkHubAdHandler>(); }

std::shared_ptr<Advertisement::AdWrapperConfiguration> TamselNetworkHubWrapper::GetWrapperConfiguration() {
    return Configurations::DynamicConfiguration::Create<TamselNetworkHubConfiguration>();
}

}  // namespace Tamsel::CrossPromo
