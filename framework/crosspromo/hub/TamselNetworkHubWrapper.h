// The hub's entry into the ad framework under the service name "CROSSPROMO":
// it creates the hub ad service once its configuration is enabled and has
// come from the server, counts the hub initialised after the first creative
// icon has arrived, answers whether a prepared hub fits a placement and hands
// each preload or show to a hub ad handler. HubTrigger says why the current
// hub opened.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "framework/crosspromo/ads/AdWrapper.h"

namespace Tamsel::CrossPromo {

class TamselNetworkHubAdService;

enum class eHubTrigger { NONE = 0, AUTOMATIC = 1, HUB_BUTTON_TAPPED = 2 };

class TamselNetworkHubWrapper : public Advertisement::AdWrapper {
public:
    static constexpr std::string_view MODULE_KEY = "CROSSPROMO";
    /// The former name, which the framework's configuration replaces.
    static constexpr std::string_view OLD_MODULE_KEY = "TAMSELNETWORKHUB";

    static inline eHubTrigger HubTrigger = eHubTrigger::NONE;

    /// Registers the wrapper with the ad framework; none when the name is taken.
    static std::shared_ptr<TamselNetworkHubWrapper> Load();

    void Initialize() override;
    std::optional<bool> IsInterstitialLoaded(const Advertisement::AdConfig::AdEntry& adEntry) override;
    std::optional<bool> IsVideoAdLoaded(const Advertisement::AdConfig::AdEntry& adEntry) override;
    std::optional<bool> IsHubButtonAdLoaded(const Advertisement::AdConfig::AdEntry& adEntry) override;
    using AdWrapper::IsInterstitialLoaded;
    /// True when an enabled location of the configuration is of the type "Reward".
    bool IsAdsSDK() const override;

    const std::shared_ptr<TamselNetworkHubAdService>& Service() const { return m_Service; }

protected:
    void CreateInstance() override;
    std::shared_ptr<Advertisement::AdWrapperConfiguration> GetWrapperConfiguration() override;

private:
    void OnSDKInitializeComplete();

    std::shared_ptr<TamselNetworkHubAdService> m_Service;
};

}  // namespace Tamsel::CrossPromo
