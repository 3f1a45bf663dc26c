#include "framework/crosspromo/network/GooglePlay.h"

#include "engine/Application.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/crosspromo/network/TamselNetworkHosts.h"
#include "framework/crosspromo/network/TamselNetworkNativeUtilities.h"
#include "framework/device/platforms/DistributionService.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Network {

namespace {

Tamsel::Event<bool>& SharedStoreViewOpened() {
    static Tamsel::Event<bool> s_Event;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Network.AppDistributor", [] { s_Event.Clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Event;
}

}  // namespace

Tamsel::Event<bool>& AppDistributor::StoreViewOpened() { return SharedStoreViewOpened(); }

void AppDistributor::OpenUrl(std::string_view url) { Engine::Application::OpenURL(url); }

void AppDistributor::InvokeStoreViewOpened(bool isOpening) { SharedStoreViewOpened().Invoke(isOpening); }

std::optional<std::string> GooglePlay::ProductPageUrl(std::string_view appIdentifier,
                                                      const StoreParameters& parameters) {
    using Platform::DistributionService;
    std::string url = "https://" + TamselNetworkHosts::Current()->m_StoreHost + std::string(ProductPagePath) +
                      "?id=" + DistributionService::EscapeDataString(appIdentifier);
    for (const std::string_view key : CampaignKeys) {
        const auto found = parameters.find(key);
        if (found == parameters.end()) {
            Detamsel::LogError("TNW", "The store page of " + std::string(appIdentifier) + " has no \"" +
                                          std::string(key) + "\"; it is not opened.");
            return std::nullopt;
        }
        url += "&" + std::string(key) + "=" + DistributionService::EscapeDataString(found->second);
    }
    return url;
}

void GooglePlay::OpenProductPage(const std::string* appIdentifier, const StoreParameters* parameters) {
    if (appIdentifier == nullptr) throw ArgumentNullException("appIdentifier");
    if (parameters == nullptr) throw ArgumentNullException("parameters");
    const std::optional<std::string> url = ProductPageUrl(*appIdentifier, *parameters);
    if (!url) return;
    Analytics::TamselTelemetry::LogDebug("DEBUG", Analytics::TamselTelemetry::Parameters{{"url", *url}});
    TamselNetworkNativeUtilities::OpenGoogleStore(*url);
}

}  // namespace Tamsel::Network
