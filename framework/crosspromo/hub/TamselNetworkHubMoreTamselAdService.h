// The bridge between the hub ad service and the more-apps hub screen: it
// puts up the screen template of the device's orientation and aspect (the
// orientation's default aspect when the player's has none), hands it the
// hub to prepare and show, relays the screen's results as ad statuses and
// knows whether a hub is on show.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/crosspromo/ads/AdConfig.h"
#include "framework/crosspromo/ads/AdvertisementServiceStatus.h"
#include "framework/crosspromo/hub/TamselNetworkHubLayoutConfiguration.h"
#include "framework/crosspromo/hub/UIIcon.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Tamsel::CrossPromo {

struct TamselNetworkHubCachedAd;
class TamselNetworkHubMoreTamsel;
class LocalizedHeaderRequest;

class TamselNetworkHubMoreTamselAdService {
public:
    using StatusCallback = std::function<void(Advertisement::AdvertisementServiceStatus)>;

    static constexpr std::string_view ScreenName = "TamselNetworkHubMoreTamsel";
    static constexpr std::string_view HubCameraName = "HubCamera";
    static constexpr std::string_view PortraitFormat = "Prefabs/Hub/Portrait/{0}/TamselNetworkHubMoreTamsel";
    static constexpr std::string_view LandscapeFormat = "Prefabs/Hub/Landscape/{0}/TamselNetworkHubMoreTamsel";
    static constexpr std::string_view LandscapeVideoFormat =
        "Prefabs/Hub/Landscape/{0}/TamselNetworkHubMoreTamsel_VideoAd";

    /// A tap on an app of the shown hub (none: a tap on nothing).
    Tamsel::Event<const UIIcon::IconMetadata*> ButtonTapped;
    /// The hub screen closed.
    Tamsel::Event<> AdDismissed;

    TamselNetworkHubMoreTamselAdService();
    ~TamselNetworkHubMoreTamselAdService();
    TamselNetworkHubMoreTamselAdService(const TamselNetworkHubMoreTamselAdService&) = delete;
    TamselNetworkHubMoreTamselAdService& operator=(const TamselNetworkHubMoreTamselAdService&) = delete;

    /// A layout the placement's ad type allows.
    TamselNetworkHubLayoutConfiguration::Layout GetRandomLayout(const Advertisement::AdConfig::AdEntry& ad,
                                                                Advertisement::AdConfig::AdType adType) const;
    /// Puts up a fresh screen for the hub and has its views fetch their
    /// creatives: AdCacheSucess once all are there, AdCacheFailed at the first
    /// that cannot be (or when no screen template answers).
    void Cache(StatusCallback status, const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd);
    /// A screen is up for a hub of this layout and its views hold it.
    bool IsCached(const TamselNetworkHubCachedAd& cachedAd) const;
    /// Shows the prepared screen; it reports AdDisplayed.
    void Show(StatusCallback status, const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd);
    /// Closes the shown hub as its close button does. Nothing while none shows.
    void Close();

    void EnableTouches();
    void DisableTouches();
    bool TouchesEnabled() const;
    bool MoreTamselIsShowing() const { return m_MoreTamselIsShowing; }
    /// The hub screen (none before the first hub and after a dismissal).
    TamselNetworkHubMoreTamsel* MoreTamselHub() const { return m_Hub.get(); }
    Engine::GameObject* Screen() const;
    Engine::Camera* HubCamera() const;
    /// The hub being shown or last prepared.
    const std::shared_ptr<TamselNetworkHubCachedAd>& CurrentAd() const { return m_Current; }

    /// The screen template's path for the hub on this screen ("" when none answers).
    static std::string ScreenTemplatePath(const TamselNetworkHubCachedAd& cachedAd);

private:
    bool SetupHubPopup(const TamselNetworkHubCachedAd& cachedAd);
    void UnLoadPopup();
    void Report(Advertisement::AdvertisementServiceStatus status) const;
    void OnAdCacheSucceeded();
    void OnAdCacheFailed();
    void OnAdDisplayed();
    void OnAdDismissed();
    void OnDownloadTapped(const UIIcon::IconMetadata& metadata);

    std::shared_ptr<TamselNetworkHubCachedAd> m_Current;
    std::optional<TamselNetworkHubLayoutConfiguration::Layout> m_CachedLayout;
    StatusCallback m_Status;
    Engine::Ref<TamselNetworkHubMoreTamsel> m_Hub;
    bool m_MoreTamselIsShowing = false;
    TamselNetworkHubLayoutConfiguration m_Layouts;
    std::unique_ptr<LocalizedHeaderRequest> m_Header;
};

}  // namespace Tamsel::CrossPromo
