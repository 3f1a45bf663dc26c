// The more-apps hub screen: the component of the hub's screen template. It
// puts one view per section of the hub's layout under its layout container,
// counts their creatives, shows them with a close button that may wait for
// a timer, switches the game's cameras off behind a video, takes the back
// button and the audio manager's focus handling while it is up, and
// closes on its close button, the back button, a lost connection, a change
// of the screen's aspect and the app going to or coming from the background
// (not while the store page is on show). Its header shows the hub's banner
// in the player's language (LocalizedHeaderRequest, UIMoreTamselHeader).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/crosspromo/hub/UIIcon.h"

namespace Engine {
class Button;
class Camera;
class CanvasGroup;
class EventSystem;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class TUIImage;
}

namespace Tamsel::Localization::Locales {
class Locale;
}

namespace Tamsel::Timing {
class AutoTimer;
class ITimer;
}  // namespace Tamsel::Timing

namespace Tamsel::Hardware {
class IDisplay;
}

namespace Tamsel::CrossPromo {

struct TamselNetworkHubCachedAd;
class MoreTamselView;
class UIImageAlpha;
class UILocalizedAdText;

/// The address of the hub's header banner in the player's language.
class LocalizedHeaderRequest {
public:
    static constexpr std::string_view BannerPathFormat = "Localization/MoreTamselBanner/MoreTamselMagic_{0}.png";

    LocalizedHeaderRequest() = default;
    ~LocalizedHeaderRequest();
    LocalizedHeaderRequest(const LocalizedHeaderRequest&) = delete;
    LocalizedHeaderRequest& operator=(const LocalizedHeaderRequest&) = delete;

    /// Follows the locale and fetches the banner.
    void Init();
    /// Fetches the banner of the current language ("EN" without a locale).
    void CacheHeader();
    void OnLocaleUpdated(const Localization::Locales::Locale& locale);

    /// The address of the current banner ("" before the first fetch).
    static const std::string& HeaderRemoteURL() { return s_HeaderRemoteURL; }

private:
    static inline std::string s_HeaderRemoteURL;
    bool m_Following = false;
};

class UIMoreTamselHeader : public Engine::Behaviour {
public:
    /// Shows the downloaded banner; without one the template's picture stays.
    void SetLocalizedHeader();
    void ToggleUI(bool show);

    static void DescribeFields(Engine::FieldTable<UIMoreTamselHeader>& f);

protected:
    void OnDestroy() override;

    Engine::Ref<Tamsel::UI::TUIImage> m_HeaderImage;

private:
    std::shared_ptr<Engine::Texture2D> m_Banner;  // the banner shown, owned
};

class TamselNetworkHubMoreTamsel : public Engine::Behaviour {
public:
    static constexpr std::string_view HubCameraName = "HubCamera";
    static constexpr std::string_view CloseReasonAspect = "AspectRatioChange";
    static constexpr std::string_view CloseReasonApp = "CloseApp";
    /// How long the skip tracker measures a hub with a delayed close button.
    static constexpr float SkipTrackerSeconds = 30.0f;

    Tamsel::Event<> OnAdDismissed;
    Tamsel::Event<> OnAdDisplayed;
    Tamsel::Event<> OnAdCacheSucceeded;
    Tamsel::Event<> OnAdCacheFailed;
    Tamsel::Event<const UIIcon::IconMetadata&> OnDownloadTapped;

    /// Builds one view per section of the hub's layout; each fetches its creative.
    /// A section whose template is missing (or whose name is no plain name) fails the hub.
    void Cache(const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd);
    /// Some view holds a hub of the same layout.
    bool IsCached(const TamselNetworkHubCachedAd& cachedAd) const;
    /// Lays the views out and puts the screen up.
    void Show(const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd);
    void OnClosePressed();
    void EnableTouches();
    void DisableTouches();
    /// Closes as if dismissed: the views go, the screen hides.
    void ClearCache();

    void InternetStatusChange(bool isReachable);
    void OnAspectRatioChanged(Hardware::IDisplay* display);
    void OnBackButtonPressed();
    /// Takes the hub camera out of the camera manager (the screen is going).
    void ReleaseHubCamera();

    Engine::Camera* HubCamera() const { return m_HubCamera.get(); }
    Engine::GameObject* CloseButton() const { return m_CloseButton.get(); }
    Engine::Transform* LayoutContainer() const { return m_LayoutContainer.get(); }
    const std::vector<Engine::Ref<MoreTamselView>>& Views() const { return m_Views; }
    /// Views whose creative is ready for the current layout.
    int CompletedDownloads() const { return m_CompletedDownloads; }
    bool TouchesEnabled() const { return m_TouchesEnabled; }

    static void DescribeFields(Engine::FieldTable<TamselNetworkHubMoreTamsel>& f);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    Engine::Ref<Engine::Transform> m_LayoutContainer;
    Engine::Ref<Engine::EventSystem> m_EventSystem;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::GameObject> m_CloseButton;
    Engine::Ref<UIImageAlpha> m_CloseButtonFade;
    Engine::Ref<Engine::Camera> m_HubCamera;
    Engine::Ref<UIMoreTamselHeader> m_Header;
    Engine::Ref<Tamsel::UI::TUIImage> m_BlurbHeader;
    Engine::Ref<UILocalizedAdText> m_LocalizedAdText;

private:
    void CacheSucceeded();
    void CacheFailed();
    void DownloadTapped(const UIIcon::IconMetadata& tappedIcon);
    void OnTimerDone(Timing::ITimer& timer);
    void OnAgeGateSuccess();
    void CleanUpViews();
    void Unsubscribe(MoreTamselView& view);
    bool HasContent() const;

    std::shared_ptr<TamselNetworkHubCachedAd> m_CachedAd;
    std::vector<Engine::Ref<MoreTamselView>> m_Views;
    std::vector<Engine::Ref<Engine::Camera>> m_DisabledCameras;
    std::unique_ptr<Timing::AutoTimer> m_CloseTimer;
    std::unique_ptr<Timing::AutoTimer> m_SkipTracker;
    std::shared_ptr<Hardware::IDisplay> m_Display;
    Engine::Vector3 m_SafeAreaScale{1.0f, 1.0f, 1.0f};
    int m_CompletedDownloads = 0;  // this screen's own count: two hubs prepared at once keep theirs apart
    bool m_AllReady = false;       // every view of the current layout holds its creative
    bool m_SavedFocusHandling = true;
    bool m_JustCreated = true;
    bool m_TouchesEnabled = true;
    bool m_BackButtonTaken = false;
};

}  // namespace Tamsel::CrossPromo
