// The views of the more-apps hub screen, one per section of the hub's
// layout: the row of large app icons, the still-image popup and the video
// popup with their portrait forms, the video popup of the automatic hubs
// (the trigger view) and the player the video popups drive. Each view is handed the prepared hub twice: first to fetch
// its creative (CachedAd), then to lay itself out when the hub shows
// (CreateLayout). It reports its creative to the screen (ready, failed, or
// no app left to try), advances the serving location's app cycle, records
// the creatives displayed and tapped, and hands a tapped app on.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/crosspromo/hub/UIIcon.h"
#include "framework/crosspromo/hub/UserActivity.h"

namespace Engine {
class GameObject;
class Transform;
class Button;
}  // namespace Engine

namespace Tamsel::UI {
class TUIImage;
}

namespace Tamsel::Downloads::Requests {
class CachedDownloadRequest;
}

namespace Tamsel::Videos {
class TamselVideoPlayer;
namespace Assets {
class VideoResource;
}
}  // namespace Tamsel::Videos

namespace Tamsel::CrossPromo {

struct TamselNetworkHubCachedAd;

class MoreTamselView : public Patterns::Observer::SubjectObserver {
public:
    using CachedAdPtr = std::shared_ptr<TamselNetworkHubCachedAd>;

    /// An app was tapped in this view.
    Tamsel::Event<const UIIcon::IconMetadata&> ButtonTapped;
    /// The creative is ready; it failed; the serving location has no app left to try.
    Tamsel::Event<> OnCachedAdSuccess;
    Tamsel::Event<> OnCachedAdFailed;
    Tamsel::Event<> ClearCache;

    /// Lays the view out for the hub being shown.
    virtual void CreateLayout(const CachedAdPtr& cachedAd);
    /// Takes the hub and starts fetching the view's creative.
    virtual void CachedAd(const CachedAdPtr& cachedAd);
    /// Seconds before the screen's close button shows (0: at once).
    virtual int CloseButtonTimer() const { return 0; }
    virtual bool ShouldTurnOffInGameCameras() const { return false; }
    /// Hides the download button of an app without a store key.
    virtual void SetDownloadButtonStatus(Engine::GameObject* downloadButton);
    virtual bool ShouldTurnOffTamselBranding() const { return false; }
    virtual bool ShouldCheckForAspect() const { return true; }
    /// Hands the tapped app on (ButtonTapped).
    virtual void OnButtonClicked(const UIIcon::IconMetadata& tappedApp);

    const CachedAdPtr& CachedAdvertisement() const { return m_CachedAd; }

    /// The figures of the last creative download not served from the local cache.
    static const std::optional<UserActivity::DownloadFigures>& LastDownloadRequest() { return s_LastDownload; }
    static void ForgetLastDownloadRequest() { s_LastDownload.reset(); }

    static void DescribeFields(Engine::FieldTable<MoreTamselView>& f);

protected:
    void OnDestroy() override;

    void CacheSuccess() { OnCachedAdSuccess.Invoke(); }
    void CacheFailed() { OnCachedAdFailed.Invoke(); }
    void NoMoreAppsToCache() { ClearCache.Invoke(); }
    /// Keeps the request's figures unless it came from the local cache.
    static void RecordDownload(const Downloads::Requests::CachedDownloadRequest& request);
    /// A creative that cannot be had: the serving location's cycle moves on;
    /// back at its first app there is none left to try, else the creative failed.
    void AdvanceAfterFailure();
    /// The address of the app's icon, drawn by weight ("" without one).
    std::string DrawIconUri() const;

    CachedAdPtr m_CachedAd;

private:
    static inline std::optional<UserActivity::DownloadFigures> s_LastDownload;
};

/// The row of large icons: one per app of the serving location whose icon was
/// fetched ahead of time; the positions count the apps left out.
class MoreTamselHubIcons : public MoreTamselView {
public:
    enum class eIconSize { SMALL = 0, LARGE = 1 };

    void CachedAd(const CachedAdPtr& cachedAd) override;
    void CreateLayout(const CachedAdPtr& cachedAd) override;

    eIconSize IconSize() const { return m_IconSize; }

    static void DescribeFields(Engine::FieldTable<MoreTamselHubIcons>& f);

protected:
    Engine::Ref<UIIcon> m_IconTemplate;
    Engine::Ref<Engine::Transform> m_IconsContainer;
    eIconSize m_IconSize = eIconSize::LARGE;
};

/// One app's still image with its icon, logo and download button.
class MoreTamselImagePopupView : public MoreTamselView {
public:
    void CachedAd(const CachedAdPtr& cachedAd) override;
    void CreateLayout(const CachedAdPtr& cachedAd) override;
    bool ShouldTurnOffTamselBranding() const override;
    void OnButtonClicked(const UIIcon::IconMetadata& tappedApp) override;

    static void DescribeFields(Engine::FieldTable<MoreTamselImagePopupView>& f);

protected:
    void OnDestroy() override;

    Engine::Ref<UIIcon> m_AppIcon;
    Engine::Ref<Tamsel::UI::TUIImage> m_StaticImage;
    Engine::Ref<UILogo> m_AppLogo;
    Engine::Ref<Engine::GameObject> m_DownloadButton;
    Engine::Ref<Engine::Button> m_TappableImageButton;

private:
    void OnDownloadCompleted(Downloads::Requests::CachedDownloadRequest& request);
    void OnDownloadFailed(Downloads::Requests::CachedDownloadRequest& request);
    void StopListening();
    void OnImageTapped();

    std::string m_Requested;  // the address this view asked the media provider for
};

/// The image popup in portrait: its panel and blurb 308 units shorter.
class MoreTamselPortraitImagePopupView : public MoreTamselImagePopupView {
public:
    static constexpr float HeightChange = -308.0f;

    void CreateLayout(const CachedAdPtr& cachedAd) override;

    static void DescribeFields(Engine::FieldTable<MoreTamselPortraitImagePopupView>& f) { (void)f; }
};

/// Plays the hub's downloaded video in its content object.
class TamselNetworkVideoPlayer : public Engine::Behaviour {
public:
    static constexpr std::string_view NoVideoMessage = "No video or ad available";

    /// Prepares the hub's video and plays it once ready; logs and stops without one.
    void ShowVideoAd(const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd);
    void StopVideoPlayback();
    void ClosePlayer();
    Videos::TamselVideoPlayer* Player() const { return m_Player.get(); }
    Engine::GameObject* Content() const { return m_Content.get(); }

    static void DescribeFields(Engine::FieldTable<TamselNetworkVideoPlayer>& f);

protected:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::GameObject> m_Content;
    Engine::Ref<Videos::TamselVideoPlayer> m_Player;

private:
    void OnPrepareCompleted(Videos::Assets::VideoResource* resource);

    std::shared_ptr<TamselNetworkHubCachedAd> m_CachedAd;
};

/// One app's video with its icon, logo and download button; the video pauses
/// while the store page or a passed exit gate is up and when the screen loses focus.
class MoreTamselVideoPopupView : public MoreTamselView {
public:
    static constexpr std::string_view LogTag = "MoreTamselVideoPopupView";

    void CachedAd(const CachedAdPtr& cachedAd) override;
    void CreateLayout(const CachedAdPtr& cachedAd) override;
    bool ShouldTurnOffInGameCameras() const override { return true; }
    bool ShouldTurnOffTamselBranding() const override;
    bool ShouldCheckForAspect() const override { return false; }
    void OnButtonClicked(const UIIcon::IconMetadata& tappedApp) override;
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;

    void OnStoreViewOpened(bool isOpening);
    void OnAgeGateSuccess();
    void OnAgeGateClosed();
    TamselNetworkVideoPlayer* VideoPlayer() const { return m_VideoPlayer.get(); }

    static void DescribeFields(Engine::FieldTable<MoreTamselVideoPopupView>& f);

protected:
    void Start() override;
    void OnDestroy() override;
    void Pause();
    void Resume();

    Engine::Ref<TamselNetworkVideoPlayer> m_VideoPlayer;
    Engine::Ref<UIIcon> m_AppIcon;
    Engine::Ref<UILogo> m_AppLogo;
    Engine::Ref<Engine::GameObject> m_DownloadButton;
    Engine::Ref<Engine::Button> m_TappableVideoButton;

private:
    void OnDownloadCompleted(Downloads::Requests::CachedDownloadRequest& request);
    void OnDownloadFailed(Downloads::Requests::CachedDownloadRequest& request);
    void OnVideoTapped();

    std::string m_Requested;
    Engine::Ref<Engine::Behaviour> m_ObservedView;
};

/// The video popup in portrait: its panel and blurb 268 units shorter, the close button after the hub's timer.
class MoreTamselPortraitVideoView : public MoreTamselVideoPopupView {
public:
    static constexpr float HeightChange = -268.0f;

    void CreateLayout(const CachedAdPtr& cachedAd) override;
    int CloseButtonTimer() const override;

    static void DescribeFields(Engine::FieldTable<MoreTamselPortraitVideoView>& f) { (void)f; }
};

/// The video popup of the automatic hubs: the close button after the hub's timer.
class MoreTamselVideoTriggerView : public MoreTamselVideoPopupView {
public:
    int CloseButtonTimer() const override;

    static void DescribeFields(Engine::FieldTable<MoreTamselVideoTriggerView>& f) { (void)f; }
};

}  // namespace Tamsel::CrossPromo
