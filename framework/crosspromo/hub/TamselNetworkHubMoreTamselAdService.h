// The builder of hub screens for the hub ad service (layout, creatives, screen, taps, close).
// Stand-in: the more-apps hub screen (its templates per orientation and aspect, its views, header, back button and video popup); this one fetches the layout's one creative, puts up a bare screen object with the hub camera and takes taps and the close from its caller.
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

class TamselNetworkHubMoreTamselAdService {
public:
    using StatusCallback = std::function<void(Advertisement::AdvertisementServiceStatus)>;

    static constexpr std::string_view ScreenName = "TamselNetworkHubMoreTamsel";
    static constexpr std::string_view HubCameraName = "HubCamera";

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
    /// Fetches the creatives of the hub's layout into the hub; reports
    /// AdCacheSucess once they are there, AdCacheFailed when one cannot be.
    void Cache(StatusCallback status, const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd);
    /// Every creative of the hub's layout is there.
    bool IsCached(const TamselNetworkHubCachedAd& cachedAd) const;
    /// Puts the hub screen up and reports AdDisplayed.
    void Show(StatusCallback status, const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd);
    /// Closes the hub screen: raises AdDismissed. Nothing while none shows.
    void Close();

    void EnableTouches() { m_TouchesEnabled = true; }
    void DisableTouches() { m_TouchesEnabled = false; }
    bool TouchesEnabled() const { return m_TouchesEnabled; }
    bool IsShowing() const { return m_IsShowing; }
    /// The shown hub screen and its camera; none while no hub shows.
    Engine::GameObject* Screen() const;
    Engine::Camera* HubCamera() const;
    /// The hub being shown or last prepared.
    const std::shared_ptr<TamselNetworkHubCachedAd>& CurrentAd() const { return m_Current; }

private:
    /// The address of the creative the layout shows; "" when the app has none.
    static std::string CreativeUri(const TamselNetworkHubCachedAd& cachedAd);

    std::shared_ptr<TamselNetworkHubCachedAd> m_Current;
    Engine::Ref<Engine::GameObject> m_Screen;
    Engine::Ref<Engine::Camera> m_Camera;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    bool m_IsShowing = false;
    bool m_TouchesEnabled = true;
    TamselNetworkHubLayoutConfiguration m_Layouts;
};

}  // namespace Tamsel::CrossPromo
