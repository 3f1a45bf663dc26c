/*
 * Runs the hub screen from preparing its views to closing it. Cache builds one view per layout
 * section and hands the ad to each; the views answer through CacheSucceeded and CacheFailed, and
 * the hub counts as ready once every view has succeeded. Show then activates the screen and takes
 * over cameras, the back button and audio focus handling. The ways of closing it lead through
 * OnClosePressed, which gives these back before ClearCache removes the views and raises
 * OnAdDismissed. The localized header works alongside: a request downloads the banner for the
 * current language, and the header takes the texture from the same provider when the hub is shown.
 */
#include "framework/crosspromo/hub/TamselNetworkHubMoreTamsel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/content/localization/Locale.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/timing/AutoTimer.h"
#include "framework/crosspromo/hub/HubWidgets.h"
#include "framework/crosspromo/hub/MoreTamselViews.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHardwareSettings.h"
#include "framework/crosspromo/hub/TamselNetworkHubAdService.h"
#include "framework/crosspromo/hub/TamselNetworkHubCachedAd.h"
#include "framework/crosspromo/hub/TamselNetworkHubCampaignConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubLayoutConfiguration.h"
#include "framework/crosspromo/hub/UserActivity.h"
#include "framework/crosspromo/network/CrossPromotionService.h"
#include "framework/crosspromo/network/IAppDistributor.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/device/downloads/requests/ContentProvider.h"
#include "framework/device/hardware/IDisplay.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/components/IUIService.h"
#include "framework/flow_ui/components/SafeAreaScreenSpaceReservation.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ui/graphics/TUIImage.h"

namespace Tamsel::CrossPromo {

namespace {

using Settings = TamselNetworkHardwareSettings;

constexpr std::string_view HubScreenLogTag = "TamselNetworkHub";

// Null while no cross-promotion service is registered; both callers test for it.
std::shared_ptr<Downloads::Requests::ContentProvider> HeaderMediaProvider() {
    const auto service = Core::CoreServices::Get<Network::ICrossPromotionService>();
    return service ? service->MediaProvider() : nullptr;
}

/// A section name from the remote layout: a plain name, no separator, no "..".
bool IsPlainTemplateName(std::string_view name) {
    // The name is joined to a resource folder, so a separator or ".." could reach a template
    // outside it: "LargeIcons" passes, "../LargeIcons" does not.
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

// Portrait with an aspect named "_3x4" gives "Prefabs/Layouts/Portrait/_3x4". There is no trailing
// slash; the caller adds it with the section name.
std::string LayoutFolder(bool portrait, Settings::ePlayerAspect aspect) {
    return std::string(portrait ? "Prefabs/Layouts/Portrait/" : "Prefabs/Layouts/Landscape/") +
           std::string(Settings::AspectName(aspect));
}

bool CameraRegistered(Cameras::CameraManager& cameras, std::string_view name) {
    const auto keys = cameras.RegisteredKeys();
    return std::find(keys.begin(), keys.end(), std::string(name)) != keys.end();
}

}  // namespace

// The views of the default aspects, which every other aspect falls back on.
RALLUX_CONTENT_NAMES(Template, "Prefabs/Layouts/Landscape/_4x3/LargeIcons", "Prefabs/Layouts/Landscape/_4x3/ImagePopup",
                     "Prefabs/Layouts/Portrait/_3x4/LargeIcons", "Prefabs/Layouts/Portrait/_3x4/ImagePopup");

// ---- the header ------------------------------------------------------------

LocalizedHeaderRequest::~LocalizedHeaderRequest() {
    // Set by Init once it has subscribed. The handler holds this object, so it must be gone from
    // the service before the object is.
    if (!m_Following) return;
    if (auto service = Core::CoreServices::Get<Localization::ILocalizationService>())
        service->LocaleUpdated.RemoveTarget(this);
}

void LocalizedHeaderRequest::Init() {
    if (auto service = Core::CoreServices::Get<Localization::ILocalizationService>()) {
        const Tamsel::Delegate<void(Localization::Locale)> handler(
            this, [this](Localization::Locale locale) { OnLocaleUpdated(locale); });
        // Taken off before it is added, so that a repeated Init does not leave the handler
        // subscribed twice.
        service->LocaleUpdated.Remove(handler);
        service->LocaleUpdated.Add(handler);
        m_Following = true;
    }
    CacheHeader();
}

void LocalizedHeaderRequest::CacheHeader() {
    // Stays "EN" when the service, the locale or its language tag is missing. A tag "fr" becomes
    // "FR", the form used in the banner path.
    std::string tag = "EN";
    if (auto service = Core::CoreServices::Get<Localization::ILocalizationService>())
        if (const auto locale = service->Locale())
            if (const auto language = locale->Language.GetTag()) {
                tag = *language;
                // toupper is undefined for negative values other than EOF, which a plain char can
                // hold, hence the cast through unsigned char.
                for (char& c : tag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
    std::string path(BannerPathFormat);
    // BannerPathFormat has to contain "{0}": otherwise find gives npos and replace throws
    // std::out_of_range.
    path.replace(path.find("{0}"), 3, tag);
    // The address is stored even when no provider is there to download it, so that the header can
    // still ask for the texture later.
    s_HeaderRemoteURL = TamselNetworkCreativesConfiguration::HubUIAssetPath() + path;
    if (const auto provider = HeaderMediaProvider()) provider->Download(s_HeaderRemoteURL);
}

// The argument is not used, because CacheHeader reads the current locale from the service.
void LocalizedHeaderRequest::OnLocaleUpdated(const Localization::Locales::Locale& /*locale*/) { CacheHeader(); }

void UIMoreTamselHeader::SetLocalizedHeader() {
    Tamsel::UI::TUIImage* image = m_HeaderImage.get();
    const std::string& address = LocalizedHeaderRequest::HeaderRemoteURL();
    const auto provider = HeaderMediaProvider();
    if (image == nullptr || address.empty() || !provider) return;
    auto banner = provider->GetTextureForRemoteUri(address);
    // Without a texture the image keeps showing what it had, and the banner held so far is not
    // released.
    if (!banner) return;
    if (m_Banner && !m_Banner->IsDestroyed()) Engine::Object::DestroyImmediate(m_Banner.get());
    m_Banner = std::move(banner);
    image->SetTexture(m_Banner);
}

void UIMoreTamselHeader::ToggleUI(bool show) {
    if (Tamsel::UI::TUIImage* image = m_HeaderImage.get()) image->setEnabled(show);
}

// The header owns the banner texture and has to destroy it; the image merely displays it.
void UIMoreTamselHeader::OnDestroy() {
    if (m_Banner && !m_Banner->IsDestroyed()) Engine::Object::DestroyImmediate(m_Banner.get());
    m_Banner.reset();
}

void UIMoreTamselHeader::DescribeFields(Engine::FieldTable<UIMoreTamselHeader>& f) {
    f.Field("m_HeaderImage", &UIMoreTamselHeader::m_HeaderImage);
}

// ---- the screen ------------------------------------------------------------

void TamselNetworkHubMoreTamsel::Awake() {
    // Both timers are created with no duration; Show sets the real ones before starting them.
    m_CloseTimer = std::make_unique<Timing::AutoTimer>(0.0f, false);
    m_SkipTracker = std::make_unique<Timing::AutoTimer>(0.0f, false);
    // The screen outlives scene changes and stays inactive until Show, so views can be cached well
    // before they are seen.
    Engine::Object::DontDestroyOnLoad(gameObject());
    gameObject()->SetActive(false);
    Networking::TamselInternetReachability::ReachabilityChanged().Add(
        {this, &TamselNetworkHubMoreTamsel::InternetStatusChange});
    // Registered only if the name is still free, so a camera already there is not replaced.
    if (Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
        cameras != nullptr && m_HubCamera && !CameraRegistered(*cameras, HubCameraName))
        cameras->RegisterCamera(HubCameraName, m_HubCamera.get(), false);
    if (auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>()) {
        std::shared_ptr<Hardware::IDisplay> display;
        if (hardware->TryGetDevice<Hardware::IDisplay>(display) && display) {
            m_Display = display;
            display->AspectRatioChanged().Add({this, &TamselNetworkHubMoreTamsel::OnAspectRatioChanged});
            // Run once by hand for the current state, since the event reports later changes only.
            OnAspectRatioChanged(display.get());
        }
    }
    if (Engine::GameObject* close = m_CloseButton.get())
        if (auto* button = close->GetComponentInChildren<Engine::Button>(true))
            button->onClick.Add({this, &TamselNetworkHubMoreTamsel::OnClosePressed});
    // Cleared last: while it is set, OnAspectRatioChanged returns early, so the direct call above
    // cannot close anything.
    m_JustCreated = false;
}

// Undoes the subscriptions of Awake, Show and Cache. They all hold this object, so one left behind
// would call into a destroyed screen.
void TamselNetworkHubMoreTamsel::OnDestroy() {
    if (m_CloseTimer) m_CloseTimer->Dispose();
    if (m_SkipTracker) m_SkipTracker->Dispose();
    Networking::TamselInternetReachability::ReachabilityChanged().RemoveTarget(this);
    if (m_Display) m_Display->AspectRatioChanged().RemoveTarget(this);
    ReleaseHubCamera();
    if (Engine::GameObject* close = m_CloseButton.get())
        if (auto* button = close->GetComponentInChildren<Engine::Button>(true)) button->onClick.RemoveTarget(this);
    // The back handler is there only if Show added it, and the flow manager may already be gone
    // during shutdown.
    if (m_BackButtonTaken && !Flow::FlowManager::IsInstanceNull()) {
        Tamsel::Event<>& back = Flow::FlowManager::Instance()->BackButtonReleased();
        back.Remove({this, &TamselNetworkHubMoreTamsel::OnBackButtonPressed});
    }
    for (auto& view : m_Views)
        if (MoreTamselView* live = view.get()) Unsubscribe(*live);
    TamselNetworkHubAdService::OnAgeGateSuccess().RemoveTarget(this);
}

// Compares the registered camera with this screen's own, so a screen that found the name taken
// does not unregister the other camera.
void TamselNetworkHubMoreTamsel::ReleaseHubCamera() {
    if (Cameras::CameraManager* cameras = Cameras::CameraManager::Instance();
        cameras != nullptr && HubCamera() != nullptr && CameraRegistered(*cameras, HubCameraName) &&
        (*cameras)[HubCameraName] == HubCamera())
        cameras->UnregisterCamera(HubCameraName);
}

void TamselNetworkHubMoreTamsel::Cache(const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd) {
    m_CachedAd = cachedAd;
    // The views of an earlier ad go first, and the count of answers starts at zero, so the old
    // ones cannot count towards the new hub.
    CleanUpViews();
    m_CompletedDownloads = 0;
    if (!cachedAd || !cachedAd->Layout || m_LayoutContainer == nullptr) {
        Debugging::Detamsel::LogWarning(HubScreenLogTag, "The hub has no layout to build.");
        return CacheFailed();
    }
    const bool portrait = Settings::IsPortrait();
    std::string folder = LayoutFolder(portrait, Settings::PlayerAspect());
    // True when the folder is already the default aspect's, in which case there is nothing left to
    // fall back on.
    bool defaulted = Settings::LastPlayerAspect() == Settings::DefaultAspect(portrait);
    // Templates are gathered and checked for all sections before any is instantiated, so a section
    // that fails leaves the container without new views.
    std::vector<const Engine::GameObject*> templates;
    for (const std::string& section : cachedAd->Layout->Sections) {
        const Engine::GameObject* original = nullptr;
        if (IsPlainTemplateName(section)) {
            // The fallback happens once and stays in force: if the first of two sections is
            // missing in the aspect's folder, both come from the default folder. Sections already
            // found keep the templates of the original aspect.
            if (!Engine::Resources::Exists(folder + "/" + section) && !defaulted) {
                folder = LayoutFolder(portrait, Settings::DefaultAspect(portrait));
                defaulted = true;
            }
            // Asked again, as the folder may have just changed and the default one can lack the
            // section too.
            if (Engine::Resources::Exists(folder + "/" + section))
                original = Engine::Resources::Load<Engine::GameObject>(folder + "/" + section);
        }
        // A template without a MoreTamselView counts as missing, so the second pass can use the
        // component without testing it.
        if (original == nullptr || original->GetComponent<MoreTamselView>() == nullptr) {
            // Layouts come from the server: a section nothing answers fails the hub, nothing half built stays.
            Debugging::Detamsel::LogWarningFormat(HubScreenLogTag, "No view template for the hub section \"{0}\".",
                                                  section);
            return CacheFailed();
        }
        templates.push_back(original);
    }
    for (const Engine::GameObject* original : templates) {
        Engine::GameObject* instance = Engine::Instantiate(original, m_LayoutContainer.get());
        // Puts the instance at the template's local position relative to its new parent.
        instance->transform()->setLocalPosition(original->transform()->localPosition());
        MoreTamselView* view = instance->GetComponent<MoreTamselView>();
        view->ButtonTapped.Add({this, &TamselNetworkHubMoreTamsel::DownloadTapped});
        m_Views.emplace_back(view);
        view->OnCachedAdSuccess.Add({this, &TamselNetworkHubMoreTamsel::CacheSucceeded});
        view->OnCachedAdFailed.Add({this, &TamselNetworkHubMoreTamsel::CacheFailed});
        view->ClearCache.Add({this, &TamselNetworkHubMoreTamsel::ClearCache});
    }
    // Handed over only once all are built: a view may answer at once.
    const auto views = m_Views;
    // Walks a copy, because an answer given at once can lead to ClearCache, which empties m_Views
    // in the middle of the loop. The null test covers views that are gone by then.
    for (const auto& view : views)
        if (MoreTamselView* live = view.get()) live->CachedAd(cachedAd);
}

// Counts one answer per view and reports on the last: with two views the first call brings the
// count to 1 and returns, the second reaches 2 and raises the event. m_AllReady is set before
// that, so a listener that asks IsCached gets the new state.
void TamselNetworkHubMoreTamsel::CacheSucceeded() {
    if (++m_CompletedDownloads != static_cast<int>(m_Views.size())) return;
    m_CompletedDownloads = 0;
    m_AllReady = true;
    OnAdCacheSucceeded.Invoke();
}

// One failing view is enough to report a failure. The views stay until the next clean-up, but
// m_AllReady is not set here, so a hub that was never completed does not pass as cached.
void TamselNetworkHubMoreTamsel::CacheFailed() { OnAdCacheFailed.Invoke(); }

// Compares layout names, not the ads themselves: one live view that holds a layout of the same
// name is enough.
bool TamselNetworkHubMoreTamsel::IsCached(const TamselNetworkHubCachedAd& cachedAd) const {
    // Views whose creatives did not all arrive hold no prepared hub.
    if (m_Views.empty() || !m_AllReady || !cachedAd.Layout) return false;
    return std::any_of(m_Views.begin(), m_Views.end(), [&](const Engine::Ref<MoreTamselView>& view) {
        const MoreTamselView* live = view.get();
        const auto& held = live != nullptr ? live->CachedAdvertisement() : nullptr;
        return held && held->Layout && held->Layout->Name() == cachedAd.Layout->Name();
    });
}

void TamselNetworkHubMoreTamsel::Show(const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd) {
    // Tested before anything is touched, so a call without a layout leaves the screen, cameras and
    // audio as they were.
    if (!cachedAd || !cachedAd->Layout) return;
    m_CachedAd = cachedAd;
    gameObject()->SetActive(true);
    if (auto ui = Core::CoreServices::Get<UI::IUIService>())
        for (UI::IScreenSpaceReservation* reservation : ui->GetScreenSpaceReservations())
            if (dynamic_cast<UI::Components::SafeAreaScreenSpaceReservation*>(reservation) != nullptr) {
                // Shrinks the screen by a thousandth per unit of reserved width: a width of 100
                // gives 1 - 0.1, a scale of 0.9. Depth is not scaled.
                const float s = 1.0f - 0.001f * reservation->Area().width;
                m_SafeAreaScale = Engine::Vector3(s, s, 1.0f);
                transform()->setLocalScale(m_SafeAreaScale);
            }
    bool camerasOff = false;
    // Copied for the same reason as in Cache: a callback from a view may empty m_Views.
    const auto views = m_Views;
    for (const auto& view : views) {
        MoreTamselView* live = view.get();
        if (live == nullptr) continue;
        live->CreateLayout(cachedAd);
        // One view that asks for it is enough; once the flag is set, later views are no longer
        // asked.
        camerasOff = camerasOff || live->ShouldTurnOffInGameCameras();
        if (live->ShouldTurnOffTamselBranding() && m_Header && m_BlurbHeader) {
            m_Header->ToggleUI(false);
            m_BlurbHeader->setEnabled(false);
        }
        const int delay = live->CloseButtonTimer();
        // The first view with a delay of at least 1 sets the time, since the timer is already
        // running for the views after it. The close button stays hidden until OnTimerDone.
        if (delay >= 1 && !m_CloseTimer->IsStarted()) {
            if (Engine::GameObject* close = m_CloseButton.get()) close->SetActive(false);
            m_CloseTimer->Completed().Add({this, &TamselNetworkHubMoreTamsel::OnTimerDone});
            m_CloseTimer->SetDuration(static_cast<float>(delay));
            m_CloseTimer->Start();
            // Runs beside the close timer to measure how long the hub has been open, which
            // OnClosePressed reports if it is closed before this one completes.
            m_SkipTracker->SetDuration(SkipTrackerSeconds);
            m_SkipTracker->Start();
        }
    }
    // Nothing is switched off without a hub camera, since there would be no camera left to draw
    // the hub.
    if (camerasOff && Engine::Camera::allCamerasCount() > 0 && m_HubCamera) {
        const int mask = m_HubCamera->cullingMask;
        for (Engine::Camera* camera : Engine::Camera::allCameras())
            if (camera->enabled() && camera->cullingMask != mask) {
                // Only cameras that were enabled are noted, so closing does not turn on one that
                // was off before. Cameras that share the hub camera's culling mask, itself
                // included, keep running.
                m_DisabledCameras.emplace_back(camera);
                camera->setEnabled(false);
            }
        // With the other cameras off, the hub camera has to clear the picture itself;
        // OnClosePressed sets it back to clearing depth.
        m_HubCamera->clearFlags = Engine::CameraClearFlags::SolidColor;
        m_HubCamera->backgroundColor = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (UILocalizedAdText* text = m_LocalizedAdText.get()) text->UpdateAdText();
    if (UIMoreTamselHeader* header = m_Header.get()) header->SetLocalizedHeader();
    OnAdDisplayed.Invoke();
    if (!Flow::FlowManager::IsInstanceNull() && !m_BackButtonTaken) {
        // Seam: the back button to the hub alone, the flow's other back handlers set aside until it closes; the flow manager's back-button event brings a way to list them.
        Flow::FlowManager::Instance()->BackButtonReleased().Add(
            {this, &TamselNetworkHubMoreTamsel::OnBackButtonPressed});
        // Keeps a second Show from adding the back handler again, and tells the closing code that
        // there is one to remove.
        m_BackButtonTaken = true;
    }
    const Tamsel::Delegate<void()> passed(this, &TamselNetworkHubMoreTamsel::OnAgeGateSuccess);
    // Removed before it is added, so that repeated calls of Show leave one handler.
    TamselNetworkHubAdService::OnAgeGateSuccess().Remove(passed);
    TamselNetworkHubAdService::OnAgeGateSuccess().Add(passed);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
        // The previous value is kept because OnClosePressed puts it back, whether it was on or
        // off.
        m_SavedFocusHandling = audio->ShouldHandleFocusChange;
        audio->ShouldHandleFocusChange = false;
    }
}

void TamselNetworkHubMoreTamsel::OnTimerDone(Timing::ITimer& timer) {
    // Show subscribes anew each time it starts the timer, so the handler takes itself off after
    // one run.
    timer.Completed().RemoveTarget(this);
    if (Engine::GameObject* close = m_CloseButton.get()) close->SetActive(true);
    if (UIImageAlpha* fade = m_CloseButtonFade.get()) fade->StartFadeIn();
    // Show starts the timer only when it is not already started, so it is stopped here for the
    // next hub.
    m_CloseTimer->Stop();
}

// Gives back what Show took and calls ClearCache at the end. That order matters: ClearCache raises
// OnAdDismissed, and its listeners should find cameras, audio and the back button restored.
void TamselNetworkHubMoreTamsel::OnClosePressed() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->ShouldHandleFocusChange = m_SavedFocusHandling;
    TamselNetworkHubAdService::OnAgeGateSuccess().RemoveTarget(this);
    // The suppression granted by OnAgeGateSuccess lasts for one hub and ends here.
    TamselNetworkHubAdService::SetSuppressExitGate(false);
    // A camera may have been destroyed while the hub was open, so each reference is resolved
    // again.
    for (auto& camera : m_DisabledCameras)
        if (Engine::Camera* live = camera.get()) live->setEnabled(true);
    m_DisabledCameras.clear();
    if (Engine::Camera* hubCamera = m_HubCamera.get()) hubCamera->clearFlags = Engine::CameraClearFlags::Depth;
    // Reports a time only while the tracker is still running. It is rounded down to whole seconds:
    // 12.7 is sent as "12".
    if (m_SkipTracker->IsStarted() && !m_SkipTracker->IsCompleted()) {
        const auto seconds = static_cast<long long>(std::floor(m_SkipTracker->TimeElapsed()));
        UserActivity::AddToHubTelemery(UserActivity::VideoSkippedTime, std::to_string(seconds));
        m_SkipTracker->Stop();
    }
    if (m_BackButtonTaken && !Flow::FlowManager::IsInstanceNull()) {
        Tamsel::Event<>& back = Flow::FlowManager::Instance()->BackButtonReleased();
        back.Remove({this, &TamselNetworkHubMoreTamsel::OnBackButtonPressed});
    }
    // Cleared even when the flow manager is gone, so that the next Show can take the back button
    // again.
    m_BackButtonTaken = false;
    ClearCache();
}

// Serves as the last step of closing and as the handler of a view's own ClearCache event. The
// views go before the event is raised, so a listener may start caching the next hub at once.
void TamselNetworkHubMoreTamsel::ClearCache() {
    CleanUpViews();
    gameObject()->SetActive(false);
    m_CompletedDownloads = 0;
    OnAdDismissed.Invoke();
}

void TamselNetworkHubMoreTamsel::CleanUpViews() {
    // Destroys whatever the container holds, not just the views in m_Views. Counting down keeps
    // the remaining indices valid if a child leaves the container straight away.
    if (Engine::Transform* container = m_LayoutContainer.get())
        for (int i = container->childCount() - 1; i >= 0; --i)
            Engine::Object::Destroy(container->GetChild(i)->gameObject());
    for (auto& view : m_Views)
        if (MoreTamselView* live = view.get()) Unsubscribe(*live);
    m_Views.clear();
    // Without views there is no prepared hub; the flag returns only when a full new set has
    // succeeded.
    m_AllReady = false;
}

// The counterpart of the four subscriptions made in Cache; an event added there needs its line
// here.
void TamselNetworkHubMoreTamsel::Unsubscribe(MoreTamselView& view) {
    view.ButtonTapped.RemoveTarget(this);
    view.OnCachedAdSuccess.RemoveTarget(this);
    view.OnCachedAdFailed.RemoveTarget(this);
    view.ClearCache.RemoveTarget(this);
}

// True as soon as views have been built, so a hub that is cached but not yet shown counts as
// content.
bool TamselNetworkHubMoreTamsel::HasContent() const {
    const Engine::Transform* container = m_LayoutContainer.get();
    return container != nullptr && container->childCount() > 0;
}

// Sets both the canvas group and the event system, as DisableTouches does in reverse;
// m_TouchesEnabled records the state even if neither is assigned.
void TamselNetworkHubMoreTamsel::EnableTouches() {
    m_TouchesEnabled = true;
    if (Engine::CanvasGroup* group = m_CanvasGroup.get()) group->blocksRaycasts = true;
    if (Engine::EventSystem* events = m_EventSystem.get()) events->setEnabled(true);
}

void TamselNetworkHubMoreTamsel::DisableTouches() {
    m_TouchesEnabled = false;
    if (Engine::CanvasGroup* group = m_CanvasGroup.get()) group->blocksRaycasts = false;
    if (Engine::EventSystem* events = m_EventSystem.get()) events->setEnabled(false);
}

// Passes the tap on unchanged, so listeners subscribe to the screen and need not know its views.
void TamselNetworkHubMoreTamsel::DownloadTapped(const UIIcon::IconMetadata& tappedIcon) {
    OnDownloadTapped.Invoke(tappedIcon);
}

void TamselNetworkHubMoreTamsel::InternetStatusChange(bool isReachable) {
    // Losing the connection closes a hub that is on screen, but leaves one that is only cached in
    // place.
    if (!isReachable && gameObject()->activeInHierarchy()) OnClosePressed();
}

void TamselNetworkHubMoreTamsel::OnAspectRatioChanged(Hardware::IDisplay* display) {
    if (display == nullptr) throw Tamsel::ArgumentNullException("display");
    // The views were built from the folder of the earlier aspect, so a hub with content is closed
    // instead of rearranged. This includes one that is cached but not yet shown.
    if (m_JustCreated || !HasContent()) return;
    // The reason is recorded before closing, since OnClosePressed itself does not know why it was
    // called.
    UserActivity::AddToHubTelemery(UserActivity::CloseReason, CloseReasonAspect);
    OnClosePressed();
}

// Follows the visible close button: while the close timer keeps that button hidden, the back
// button does nothing either.
void TamselNetworkHubMoreTamsel::OnBackButtonPressed() {
    Engine::GameObject* close = m_CloseButton.get();
    if (close != nullptr && close->activeInHierarchy()) OnClosePressed();
}

// The flag is ignored, so going to the background and coming back are handled alike: a hub with
// content is closed.
void TamselNetworkHubMoreTamsel::OnApplicationPause(bool /*paused*/) {
    if (!HasContent()) return;
    const auto& distributor = Network::TamselNetworkService::Distributor();
    // The hub stays open while the distributor reports an active store view.
    if (distributor && distributor->StoreViewActive()) return;
    UserActivity::AddToHubTelemery(UserActivity::CloseReason, CloseReasonApp);
    OnClosePressed();
}

// Looks the location up again by type instead of using the ad's own copy, so the current
// configuration decides. There the flag has already been cleared for documents that were not
// verified. Without a location or a match, the setting stays as it is.
void TamselNetworkHubMoreTamsel::OnAgeGateSuccess() {
    const auto& location = m_CachedAd ? m_CachedAd->CurrentServingRequest : nullptr;
    if (!location || location->Type.empty()) return;
    if (const auto found = TamselNetworkHubAdService::Configuration()->GetLocationByType(location->Type))
        TamselNetworkHubAdService::SetSuppressExitGate(found->SuppressExitGate);
}

// Lists the screen's object references. The methods above test them before use, so one left unset
// is skipped, except for the layout container, without which Cache reports a failure.
void TamselNetworkHubMoreTamsel::DescribeFields(Engine::FieldTable<TamselNetworkHubMoreTamsel>& f) {
    f.Field("m_LayoutContainer", &TamselNetworkHubMoreTamsel::m_LayoutContainer);
    f.Field("m_EventSystem", &TamselNetworkHubMoreTamsel::m_EventSystem);
    f.Field("m_CanvasGroup", &TamselNetworkHubMoreTamsel::m_CanvasGroup);
    f.Field("m_CloseButton", &TamselNetworkHubMoreTamsel::m_CloseButton);
    f.Field("m_CloseButtonFade", &TamselNetworkHubMoreTamsel::m_CloseButtonFade);
    f.Field("m_HubCamera", &TamselNetworkHubMoreTamsel::m_HubCamera);
    f.Field("m_Header", &TamselNetworkHubMoreTamsel::m_Header);
    f.Field("m_BlurbHeader", &TamselNetworkHubMoreTamsel::m_BlurbHeader);
    f.Field("m_LocalizedAdText", &TamselNetworkHubMoreTamsel::m_LocalizedAdText);
}

}  // namespace Tamsel::CrossPromo
