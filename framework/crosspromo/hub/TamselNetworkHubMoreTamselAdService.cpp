/*
 * Keeps at most one hub screen in hand and turns its events into status callbacks. Cache replaces
 * the previous screen with a fresh instance, subscribes to its five events and starts its
 * preparation; Show then puts that same instance up, so it does nothing unless a Cache left a
 * screen behind. Both calls store their callback in one shared slot, through which the event
 * handlers report. A dismissal ends the cycle by unloading the screen, after which Cache has to
 * run again.
 */
#include "framework/crosspromo/hub/TamselNetworkHubMoreTamselAdService.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/crosspromo/ads/AdExtensions.h"
#include "framework/crosspromo/hub/TamselNetworkHardwareSettings.h"
#include "framework/crosspromo/hub/TamselNetworkHubCachedAd.h"
#include "framework/crosspromo/hub/TamselNetworkHubMoreTamsel.h"

namespace Tamsel::CrossPromo {

namespace {

using Status = Advertisement::AdvertisementServiceStatus;
using Settings = TamselNetworkHardwareSettings;

// The format must contain "{0}": without it find returns npos and replace throws
// std::out_of_range. Only the first placeholder is filled, so PortraitFormat with "_3x4" gives
// "Prefabs/Hub/Portrait/_3x4/TamselNetworkHubMoreTamsel".
std::string Filled(std::string_view format, std::string_view aspect) {
    std::string path(format);
    path.replace(path.find("{0}"), 3, aspect);
    return path;
}

}  // namespace

// The screens of the default aspects, which every other aspect falls back on.
RALLUX_CONTENT_NAMES(Template, "Prefabs/Hub/Landscape/_4x3/TamselNetworkHubMoreTamsel",
                     "Prefabs/Hub/Landscape/_4x3/TamselNetworkHubMoreTamsel_VideoAd",
                     "Prefabs/Hub/Portrait/_3x4/TamselNetworkHubMoreTamsel");

TamselNetworkHubMoreTamselAdService::TamselNetworkHubMoreTamselAdService()
    : m_Header(std::make_unique<LocalizedHeaderRequest>()) {
    m_Header->Init();
}

// Unsubscribes from the hub before this object's handlers disappear. The body belongs here, where
// LocalizedHeaderRequest is a complete type, because the header only declares it and m_Header has
// to delete it.
TamselNetworkHubMoreTamselAdService::~TamselNetworkHubMoreTamselAdService() { UnLoadPopup(); }

TamselNetworkHubLayoutConfiguration::Layout TamselNetworkHubMoreTamselAdService::GetRandomLayout(
    const Advertisement::AdConfig::AdEntry& ad, Advertisement::AdConfig::AdType adType) const {
    return m_Layouts.GetRandomLayout(ad, adType);
}

std::string TamselNetworkHubMoreTamselAdService::ScreenTemplatePath(const TamselNetworkHubCachedAd& cachedAd) {
    const bool portrait = Settings::IsPortrait();
    const auto adType = Advertisement::AdExtensions::AdType(cachedAd.AdEntry);
    // The ad type matters only in landscape: HubButton takes the plain template and every other
    // type the _VideoAd one.
    const std::string_view format = portrait                                               ? PortraitFormat
                                    : adType == Advertisement::AdConfig::AdType::HubButton ? LandscapeFormat
                                                                                           : LandscapeVideoFormat;
    std::string path = Filled(format, Settings::AspectName(Settings::PlayerAspect()));
    if (Engine::Resources::Exists(path)) return path;
    path = Filled(format, Settings::AspectName(Settings::DefaultAspect(portrait)));
    return Engine::Resources::Exists(path) ? path : std::string();
}

bool TamselNetworkHubMoreTamselAdService::SetupHubPopup(const TamselNetworkHubCachedAd& cachedAd) {
    UnLoadPopup();
    const std::string path = ScreenTemplatePath(cachedAd);
    const Engine::GameObject* original = path.empty() ? nullptr : Engine::Resources::Load<Engine::GameObject>(path);
    // The template is checked for the hub component before it is instantiated, so a failure leaves
    // no stray screen and m_Hub stays empty.
    if (original == nullptr || original->GetComponent<TamselNetworkHubMoreTamsel>() == nullptr) {
        Debugging::Detamsel::LogWarning("TamselNetworkHub", "No hub screen template for this screen.");
        return false;
    }
    Engine::GameObject* screen = Engine::Instantiate(original);
    TamselNetworkHubMoreTamsel* hub = screen->GetComponent<TamselNetworkHubMoreTamsel>();
    m_Hub = Engine::Ref<TamselNetworkHubMoreTamsel>(hub);
    hub->OnAdCacheSucceeded.Add({this, &TamselNetworkHubMoreTamselAdService::OnAdCacheSucceeded});
    hub->OnAdCacheFailed.Add({this, &TamselNetworkHubMoreTamselAdService::OnAdCacheFailed});
    hub->OnAdDismissed.Add({this, &TamselNetworkHubMoreTamselAdService::OnAdDismissed});
    hub->OnAdDisplayed.Add({this, &TamselNetworkHubMoreTamselAdService::OnAdDisplayed});
    hub->OnDownloadTapped.Add({this, &TamselNetworkHubMoreTamselAdService::OnDownloadTapped});
    return true;
}

// Every subscription made in SetupHubPopup needs its removal here, since the destroyed screen
// lives on until the end of the frame and could still raise events. Clearing m_Status makes later
// reports do nothing.
void TamselNetworkHubMoreTamselAdService::UnLoadPopup() {
    TamselNetworkHubMoreTamsel* hub = m_Hub.get();
    if (hub == nullptr) return;
    hub->OnAdCacheSucceeded.RemoveTarget(this);
    hub->OnAdCacheFailed.RemoveTarget(this);
    hub->OnAdDismissed.RemoveTarget(this);
    hub->OnAdDisplayed.RemoveTarget(this);
    hub->OnDownloadTapped.RemoveTarget(this);
    // The next screen registers its own camera before this one is gone at the end of the frame.
    hub->ReleaseHubCamera();
    Engine::Object::Destroy(hub->gameObject());
    m_Hub = Engine::Ref<TamselNetworkHubMoreTamsel>();
    m_Status = nullptr;
}

void TamselNetworkHubMoreTamselAdService::Cache(StatusCallback status,
                                                const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd) {
    if (!cachedAd) return;
    m_Current = cachedAd;
    if (!SetupHubPopup(*cachedAd)) {
        // Reported straight through the parameter, as m_Status is not yet set to this caller's
        // callback.
        if (status) status(Status::AdCacheFailed);
        return;
    }
    // Stored only after SetupHubPopup, whose UnLoadPopup clears the slot, and before the hub's
    // Cache, so that a result raised during that call reaches the new caller.
    m_Status = std::move(status);
    if (!m_CachedLayout) m_CachedLayout = cachedAd->Layout;
    m_Hub->Cache(cachedAd);
}

bool TamselNetworkHubMoreTamselAdService::IsCached(const TamselNetworkHubCachedAd& cachedAd) const {
    // m_CachedLayout counts here only as set or not; the comparison of layouts is left to the hub.
    return m_Hub && m_CachedLayout && m_Hub->IsCached(cachedAd);
}

void TamselNetworkHubMoreTamselAdService::Show(StatusCallback status,
                                               const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd) {
    if (!cachedAd || !m_Hub) return;
    m_Current = cachedAd;
    // Replaces the callback given to Cache, so AdDisplayed goes to the caller of Show.
    m_Status = std::move(status);
    m_Hub->Show(cachedAd);
}

void TamselNetworkHubMoreTamselAdService::Close() {
    // A screen that is prepared but not yet displayed is left alone, because the flag is set only
    // by OnAdDisplayed.
    if (m_MoreTamselIsShowing && m_Hub) m_Hub->OnClosePressed();
}

void TamselNetworkHubMoreTamselAdService::Report(Status status) const {
    if (m_Status) m_Status(status);
}

void TamselNetworkHubMoreTamselAdService::OnAdDisplayed() {
    // Set before the report, so a callback that asks MoreTamselIsShowing gets true.
    m_MoreTamselIsShowing = true;
    Report(Status::AdDisplayed);
}

void TamselNetworkHubMoreTamselAdService::OnAdCacheSucceeded() { Report(Status::AdCacheSucess); }

void TamselNetworkHubMoreTamselAdService::OnAdCacheFailed() { Report(Status::AdCacheFailed); }

void TamselNetworkHubMoreTamselAdService::OnAdDismissed() {
    // A hub that runs out of apps while it is prepared never shows: its caller hears it failed.
    if (!m_MoreTamselIsShowing) Report(Status::AdCacheFailed);
    m_MoreTamselIsShowing = false;
    m_CachedLayout.reset();
    // Raised before UnLoadPopup, which lets go of m_Hub and the callback.
    AdDismissed.Invoke();
    UnLoadPopup();
}

void TamselNetworkHubMoreTamselAdService::OnDownloadTapped(const UIIcon::IconMetadata& metadata) {
    // Touches go off before the listeners run and stay off until EnableTouches is called.
    // Listeners receive the address of the event's argument, so they should copy what they want to
    // keep.
    if (m_Hub) m_Hub->DisableTouches();
    ButtonTapped.Invoke(&metadata);
}

void TamselNetworkHubMoreTamselAdService::EnableTouches() {
    if (m_Hub) m_Hub->EnableTouches();
}
void TamselNetworkHubMoreTamselAdService::DisableTouches() {
    if (m_Hub) m_Hub->DisableTouches();
}
// False also when no screen is up.
bool TamselNetworkHubMoreTamselAdService::TouchesEnabled() const { return m_Hub && m_Hub->TouchesEnabled(); }

Engine::GameObject* TamselNetworkHubMoreTamselAdService::Screen() const {
    return m_Hub ? m_Hub->gameObject() : nullptr;
}
Engine::Camera* TamselNetworkHubMoreTamselAdService::HubCamera() const { return m_Hub ? m_Hub->HubCamera() : nullptr; }

}  // namespace Tamsel::CrossPromo
