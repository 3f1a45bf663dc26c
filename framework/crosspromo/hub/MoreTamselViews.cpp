/*
 * Puts hub adverts on screen as a set of icons, an image popup or a video popup, with portrait
 * variants of the two popups. Each works in two steps: CachedAd takes the advert, fetches its
 * creative where needed and reports success or failure, and CreateLayout then fills the widgets
 * and records what was displayed. The popups share one media provider with other downloads, so
 * they compare each answer with the address they asked for. Taps on icons, logos and creatives
 * meet in OnButtonClicked, where the popups add telemetry before the base raises ButtonTapped.
 */
#include "framework/crosspromo/hub/MoreTamselViews.h"

#include <algorithm>
#include <filesystem>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/crosspromo/hub/HubWidgets.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubAdService.h"
#include "framework/crosspromo/hub/TamselNetworkHubCachedAd.h"
#include "framework/crosspromo/hub/TamselNetworkHubCampaignConfiguration.h"
#include "framework/crosspromo/network/CrossPromotionService.h"
#include "framework/crosspromo/network/IAppDistributor.h"
#include "framework/crosspromo/network/NetworkExtensions.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/device/downloads/requests/CachedDownloadRequest.h"
#include "framework/device/downloads/requests/ContentProvider.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/ui/graphics/TUIImage.h"

namespace Tamsel::CrossPromo {

namespace {

using Creatives = TamselNetworkCreativesConfiguration;
using Request = Downloads::Requests::CachedDownloadRequest;

// Looked up at each use and not kept, and null while the service is absent, so callers test the
// result.
std::shared_ptr<Downloads::Requests::ContentProvider> ViewMediaProvider() {
    const auto service = Core::CoreServices::Get<Network::ICrossPromotionService>();
    return service ? service->MediaProvider() : nullptr;
}

// An empty path stays empty, because callers take an empty address to mean that there is no
// creative to fetch.
std::string AssetAddress(const std::string& relative) {
    return relative.empty() ? std::string() : Network::UriExtensions::BuildAssetUri(relative);
}

}  // namespace

// ---- the base ------------------------------------------------------------

void MoreTamselView::CreateLayout(const CachedAdPtr& /*cachedAd*/) {}

// The popups' versions call this first: their download handlers and AdvanceAfterFailure read the
// advert from m_CachedAd.
void MoreTamselView::CachedAd(const CachedAdPtr& cachedAd) { m_CachedAd = cachedAd; }

// Hides the button of an app without a store key and never shows it again. The popups read the
// button's state afterwards to decide whether the creative itself can be tapped.
void MoreTamselView::SetDownloadButtonStatus(Engine::GameObject* downloadButton) {
    if (downloadButton == nullptr || !m_CachedAd || !m_CachedAd->App) return;
    if (m_CachedAd->App->StoreKey.value_or("").empty()) downloadButton->SetActive(false);
}

void MoreTamselView::OnButtonClicked(const UIIcon::IconMetadata& tappedApp) { ButtonTapped.Invoke(tappedApp); }

// Overrides remove their own handlers first and call this last, which then drops whoever still
// listens to the view.
void MoreTamselView::OnDestroy() {
    SubjectObserver::OnDestroy();
    ButtonTapped.Clear();
    OnCachedAdSuccess.Clear();
    OnCachedAdFailed.Clear();
    ClearCache.Clear();
}

// A file served from the cache took no download, so the figures of the last real one are left in
// place.
void MoreTamselView::RecordDownload(const Request& request) {
    if (!request.LoadedFromCache()) s_LastDownload = UserActivity::DownloadFigures::Of(request);
}

std::string MoreTamselView::DrawIconUri() const {
    if (!m_CachedAd || !m_CachedAd->App) return "";
    // The weighted choice is made before the path is read. The popups do the same with their image
    // and video lists.
    Creatives::AppMetadata::SetWeightSelectedURI(m_CachedAd->App->IconURIInfo);
    return AssetAddress(m_CachedAd->App->IconURI());
}

void MoreTamselView::DescribeFields(Engine::FieldTable<MoreTamselView>& f) { (void)f; }

// ---- large icons ---------------------------------------------------------

void MoreTamselHubIcons::CachedAd(const CachedAdPtr& cachedAd) {
    MoreTamselView::CachedAd(cachedAd);
    // The icons were fetched with the campaigns; a hub whose app the catalogue does not know has none to show.
    if (!cachedAd || !cachedAd->App) return CacheFailed();
    // Nothing is downloaded here, so success is reported within the call itself.
    CacheSuccess();
}

// Makes one icon per app of the serving request, as copies of the template under the container.
// Apps without a usable record or without a texture already held by the provider are passed over.
void MoreTamselHubIcons::CreateLayout(const CachedAdPtr& cachedAd) {
    UIIcon* iconTemplate = m_IconTemplate.get();
    Engine::Transform* container = m_IconsContainer.get();
    if (!cachedAd || !cachedAd->CurrentServingRequest || iconTemplate == nullptr || container == nullptr) return;
    const auto provider = ViewMediaProvider();
    const std::vector<std::string>& apps = cachedAd->CurrentServingRequest->Apps;
    int position = 0;
    for (const std::string& code : apps) {
        const auto app = Creatives::GetAppMetadata(code);
        // A record that answers for another app is no creative of this one.
        if (!app || std::find(apps.begin(), apps.end(), app->Name) == apps.end()) continue;
        // Chooses the icon before its path is read; the address built from it is used for the
        // texture, the icon and the telemetry alike.
        Creatives::AppMetadata::SetWeightSelectedURI(app->IconURIInfo);
        const std::string uri = AssetAddress(app->IconURI());
        auto texture = provider && !uri.empty() ? provider->GetTextureForUri(uri) : nullptr;
        // Counted before the texture test, so an app whose texture is missing still uses up its
        // position: of three apps with the second one missing, the others get 1 and 3. Apps
        // skipped above use up none.
        ++position;
        if (!texture) continue;
        UIIcon* icon = Engine::Instantiate(iconTemplate, container);
        // The copy is switched on explicitly, so the template itself may stay inactive in the
        // layout.
        icon->gameObject()->SetActive(true);
        icon->ButtonTapped.Add({this, &MoreTamselHubIcons::OnButtonClicked});
        icon->SetupIcon(std::move(texture), app->StoreKey.value_or(""), app->AppNameLine1, app->AppNameLine2, app->Name,
                        uri, position);
        UserActivity::CreativesDisplayed(app->Name, uri, false);
        // Set once the copy is under the container, so that position and scale are relative to it.
        icon->transform()->setLocalPosition(Engine::Vector3(1.0f, 1.0f, 1.0f));
        icon->transform()->setLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
    }
}

void MoreTamselHubIcons::DescribeFields(Engine::FieldTable<MoreTamselHubIcons>& f) {
    f.Field("m_IconTemplate", &MoreTamselHubIcons::m_IconTemplate);
    f.Field("m_IconsContainer", &MoreTamselHubIcons::m_IconsContainer);
}

// ---- the image popup -----------------------------------------------------

void MoreTamselImagePopupView::CachedAd(const CachedAdPtr& cachedAd) {
    MoreTamselView::CachedAd(cachedAd);
    // Stays empty when the advert, its app or the image path is missing, and an empty address is
    // handled as a failed download.
    std::string address;
    if (cachedAd && cachedAd->App) {
        Creatives::AppMetadata::SetWeightSelectedURI(cachedAd->App->ImageURIInfo);
        address = AssetAddress(cachedAd->App->ImageURI());
    }
    const auto provider = ViewMediaProvider();
    if (address.empty() || !provider) return AdvanceAfterFailure();
    // The address and both handlers have to be in place before Download is called, so that an
    // answer arriving within that call is recognised.
    m_Requested = address;
    // Drops handlers left by an earlier request, so that asking again does not make one answer
    // arrive twice.
    StopListening();
    provider->DownloadCompleted().Add({this, &MoreTamselImagePopupView::OnDownloadCompleted});
    provider->DownloadFailed().Add({this, &MoreTamselImagePopupView::OnDownloadFailed});
    provider->Download(address);
}

// Used before subscribing, on either answer and on destruction, so the provider keeps at most one
// pair of handlers for this view and none once it is gone.
void MoreTamselImagePopupView::StopListening() {
    if (const auto provider = ViewMediaProvider()) {
        provider->DownloadCompleted().RemoveTarget(this);
        provider->DownloadFailed().RemoveTarget(this);
    }
}

void MoreTamselImagePopupView::OnDownloadCompleted(Request& request) {
    // Every download of the provider completes here; only this view's own is its answer.
    if (request.GivenUri() != m_Requested) return;
    // Stops before reporting, since a listener may start another request on this view and its new
    // handlers have to survive.
    StopListening();
    const std::string local = request.LocalPath().generic_string();
    auto texture = Downloads::Requests::ContentProvider::LoadTexture(request.LocalPath());
    // The local file's path has to contain the app's chosen image path; otherwise the file is not
    // the creative of the advert now held. A missing advert or an unreadable file ends the same
    // way.
    if (!m_CachedAd || !m_CachedAd->App || !texture || local.find(m_CachedAd->App->ImageURI()) == std::string::npos) {
        // The texture loaded above has not been given to the advert, so it is destroyed here
        // before the failure is reported.
        if (texture) Engine::Object::DestroyImmediate(texture.get());
        OnDownloadFailed(request);
        return;
    }
    TamselNetworkHubCachedAd::sImage& image = m_CachedAd->Image;
    // The advert may hold a texture from an earlier caching. It is destroyed before being
    // replaced, unless it is the same object or already destroyed.
    if (image.Texture && image.Texture != texture && !image.Texture->IsDestroyed())
        Engine::Object::DestroyImmediate(image.Texture.get());
    image.Path = local;
    image.Texture = std::move(texture);
    // Path and texture are filled in before the flag, and all three before CacheSuccess, so
    // whoever hears of the success finds a complete image.
    image.IsReady = true;
    // Recorded before the success is reported, so the figures are those of this download when
    // listeners run.
    RecordDownload(request);
    CacheSuccess();
}

// Also called by OnDownloadCompleted for an image that cannot be used. The address still matches
// then, so the view goes on as for a real failure.
void MoreTamselImagePopupView::OnDownloadFailed(Request& request) {
    if (request.GivenUri() != m_Requested) return;
    StopListening();
    AdvanceAfterFailure();
}

// Decides between "try another app" and "nothing left". The index is read after
// SaveAppCyclePosition, and 0 is taken to mean that the cycle is back at its start: index 2
// reports CacheFailed, index 0 NoMoreAppsToCache.
void MoreTamselView::AdvanceAfterFailure() {
    if (!m_CachedAd) return CacheFailed();
    int index = 0;
    // Without a serving request the index stays 0, so the view reports that no apps are left.
    if (const auto& location = m_CachedAd->CurrentServingRequest) {
        location->SaveAppCyclePosition();
        index = location->AppIndex;
    }
    if (index == 0)
        NoMoreAppsToCache();
    else
        CacheFailed();
}

void MoreTamselImagePopupView::CreateLayout(const CachedAdPtr& cachedAd) {
    const auto provider = ViewMediaProvider();
    if (!provider || !cachedAd || !cachedAd->App) return;
    // Taken again because the layout may be given an advert this view did not cache itself;
    // DrawIconUri and the tap handler read the member.
    m_CachedAd = cachedAd;
    const auto& app = *cachedAd->App;
    const bool webLink = !app.Url.empty();
    UIIcon* icon = m_AppIcon.get();
    if (icon != nullptr) {
        icon->ButtonTapped.Add({this, &MoreTamselImagePopupView::OnButtonClicked});
        const std::string iconUri = DrawIconUri();
        auto texture = iconUri.empty() ? nullptr : provider->GetTextureForUri(iconUri);
        // The icon is set up even when its texture is null, so that it carries the app's names and
        // store key.
        icon->SetupIcon(std::move(texture), app.StoreKey.value_or(""), app.AppNameLine1, app.AppNameLine2, app.Name,
                        iconUri, 1);
        if (webLink) icon->DisableUI();
    }
    if (cachedAd->CurrentServingRequest) cachedAd->CurrentServingRequest->SaveAppCyclePosition();
    Engine::Button* tappable = m_TappableImageButton.get();
    Engine::GameObject* download = m_DownloadButton.get();
    if (tappable != nullptr && download != nullptr) {
        // Has to run before activeSelf is read below, because it may hide the button. An app
        // without a store key thus leaves the image untappable too, unless it has a web link.
        SetDownloadButtonStatus(download);
        tappable->setEnabled(download->activeSelf());
        // Without a web link the icon's own touch is off and taps go through the image.
        if (icon != nullptr) icon->ToggleTouch(false);
        // A web link needs no store key, so it makes both the image and the icon tappable whatever
        // the download button's state.
        if (webLink) {
            tappable->setEnabled(true);
            if (icon != nullptr) icon->ToggleTouch(true);
        }
        // Removing first keeps a second layout from making one tap count twice.
        tappable->onClick.RemoveTarget(this);
        tappable->onClick.Add({this, &MoreTamselImagePopupView::OnImageTapped});
    }
    if (Tamsel::UI::TUIImage* still = m_StaticImage.get(); still != nullptr && cachedAd->Image.Texture)
        still->SetTexture(cachedAd->Image.Texture);
    UserActivity::CreativesDisplayed(app.Name, app.ImageURI(), false);
}

// The image has no app data of its own, so it borrows the icon's; while the icon has none, the tap
// is ignored. The call is virtual and reaches the same telemetry as a tap on the icon.
void MoreTamselImagePopupView::OnImageTapped() {
    UIIcon* icon = m_AppIcon.get();
    if (icon != nullptr && icon->Metadata()) OnButtonClicked(*icon->Metadata());
}

bool MoreTamselImagePopupView::ShouldTurnOffTamselBranding() const {
    return m_CachedAd && m_CachedAd->App && m_CachedAd->App->HideTamselBranding;
}

// The telemetry is written before the base raises ButtonTapped, so a listener that goes on to an
// age gate or a store page finds the creative and app name recorded.
void MoreTamselImagePopupView::OnButtonClicked(const UIIcon::IconMetadata& tappedApp) {
    if (m_CachedAd && m_CachedAd->App) {
        const auto& app = *m_CachedAd->App;
        UserActivity::CreativesTapped(app.Name, app.ImageURI());
        UserActivity::AddToHubTelemery(UserActivity::StoreActionType, "Img");
        AgeGates::AgeGateTelemetry::AddProperty(AgeGates::AgeGateTelemetry::CreativeName, app.ImageURI());
        UserActivity::AddToHubTelemery(UserActivity::AppName, app.Name);
    }
    MoreTamselView::OnButtonClicked(tappedApp);
}

// The provider and the button may outlive this view, so its handlers are taken off both before the
// base clears the rest.
void MoreTamselImagePopupView::OnDestroy() {
    StopListening();
    if (Engine::Button* tappable = m_TappableImageButton.get()) tappable->onClick.RemoveTarget(this);
    // The still image shows the hub's texture; the hub releases it.
    MoreTamselView::OnDestroy();
}

void MoreTamselImagePopupView::DescribeFields(Engine::FieldTable<MoreTamselImagePopupView>& f) {
    f.Field("m_AppIcon", &MoreTamselImagePopupView::m_AppIcon);
    f.Field("m_StaticImage", &MoreTamselImagePopupView::m_StaticImage);
    f.Field("m_AppLogo", &MoreTamselImagePopupView::m_AppLogo);
    f.Field("m_DownloadButton", &MoreTamselImagePopupView::m_DownloadButton);
    f.Field("m_TappableImageButton", &MoreTamselImagePopupView::m_TappableImageButton);
}

// Resizes the surrounding panel and blurb by the same amount, then leaves the rest to the common
// popup. The container is looked for on the direct parent only; under another parent the sizes
// stay as laid out.
void MoreTamselPortraitImagePopupView::CreateLayout(const CachedAdPtr& cachedAd) {
    Engine::Transform* parent = transform()->parent();
    if (UIContentContainer* content = parent != nullptr ? parent->GetComponent<UIContentContainer>() : nullptr) {
        content->AdjustPanelHeight(HeightChange);
        content->AdjustBlurbPosition(HeightChange);
    }
    // A tap on the logo counts as a tap on the advert and takes the same path as the icon's.
    if (UILogo* logo = m_AppLogo.get())
        logo->ButtonTapped.Add({this, &MoreTamselPortraitImagePopupView::OnButtonClicked});
    MoreTamselImagePopupView::CreateLayout(cachedAd);
}

// ---- the video player ------------------------------------------------------

void TamselNetworkVideoPlayer::Awake() {
    // Hides the player's content until there is something to show. If an advert was handed over
    // before this ran, the content stays visible.
    if (Engine::GameObject* content = m_Content.get(); content != nullptr && !m_CachedAd) content->SetActive(false);
}

// Both checks come before any change, so a call without a player or a video leaves the content as
// it was. Otherwise playback starts later, from OnPrepareCompleted.
void TamselNetworkVideoPlayer::ShowVideoAd(const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd) {
    Videos::TamselVideoPlayer* player = m_Player.get();
    if (player == nullptr) {
        // A template without its player: logged, and the popup shows without its video.
        Debugging::Detamsel::LogError(MoreTamselVideoPopupView::LogTag, "The video popup's player is not assigned.");
        return;
    }
    if (!cachedAd || !cachedAd->Video.VideoResource) {
        Debugging::Detamsel::LogError(NoVideoMessage);
        return;
    }
    m_CachedAd = cachedAd;
    if (Engine::GameObject* content = m_Content.get()) content->SetActive(true);
    // Attached before Prepare, so that a completion raised within that call is not missed.
    player->PrepareCompleted.Add({this, &TamselNetworkVideoPlayer::OnPrepareCompleted});
    player->Prepare(cachedAd->Video.VideoResource);
}

void TamselNetworkVideoPlayer::OnPrepareCompleted(Videos::Assets::VideoResource* /*resource*/) {
    Videos::TamselVideoPlayer* player = m_Player.get();
    if (player == nullptr) return;
    // Taken off after one completion, so each ShowVideoAd starts playback once and a later
    // preparation of the same player does not.
    player->PrepareCompleted.RemoveTarget(this);
    // Plays the resource held by the advert, which is tested again because time has passed since
    // Prepare.
    if (m_CachedAd && m_CachedAd->Video.VideoResource) player->Play(m_CachedAd->Video.VideoResource);
}

void TamselNetworkVideoPlayer::StopVideoPlayback() {
    if (Videos::TamselVideoPlayer* player = m_Player.get()) player->Stop();
}

// Playback is stopped before the content is hidden, so that the video does not run on unseen.
void TamselNetworkVideoPlayer::ClosePlayer() {
    StopVideoPlayback();
    if (Engine::GameObject* content = m_Content.get()) content->SetActive(false);
}

void TamselNetworkVideoPlayer::OnDestroy() {
    if (Videos::TamselVideoPlayer* player = m_Player.get()) player->PrepareCompleted.RemoveTarget(this);
}

void TamselNetworkVideoPlayer::DescribeFields(Engine::FieldTable<TamselNetworkVideoPlayer>& f) {
    f.Field("m_Content", &TamselNetworkVideoPlayer::m_Content);
    f.Field("m_Player", &TamselNetworkVideoPlayer::m_Player);
}

// ---- the video popup -------------------------------------------------------

void MoreTamselVideoPopupView::Start() {
    MoreTamselView::Start();
    if (!Flow::FlowManager::IsInstanceNull())
        if (Flow::View* view = Flow::FlowManager::Instance()->CurrentView()) {
            view->RegisterObserver(this);
            // Remembers which view was observed, since another one may be current by the time this
            // popup is destroyed.
            m_ObservedView = Engine::Ref<Engine::Behaviour>(view);
        }
    // The popup pauses while a store page covers it, so it listens for that page opening and
    // closing.
    if (const auto& distributor = Network::TamselNetworkService::Distributor())
        distributor->StoreViewOpened().Add({this, &MoreTamselVideoPopupView::OnStoreViewOpened});
}

// Undoes the subscriptions made in Start, CachedAd and CreateLayout. The age-gate events and the
// distributor do not belong to this view, and a handler left there would call a destroyed object.
void MoreTamselVideoPopupView::OnDestroy() {
    // Covers a view that is already gone: casting a null pointer gives null, and nothing is
    // unregistered.
    if (auto* view = dynamic_cast<Flow::View*>(m_ObservedView.get())) view->UnregisterObserver(this);
    if (const auto& distributor = Network::TamselNetworkService::Distributor())
        distributor->StoreViewOpened().RemoveTarget(this);
    TamselNetworkHubAdService::OnAgeGateSuccess().RemoveTarget(this);
    TamselNetworkHubAdService::OnAgeGateClosed().RemoveTarget(this);
    if (const auto provider = ViewMediaProvider()) {
        provider->DownloadCompleted().RemoveTarget(this);
        provider->DownloadFailed().RemoveTarget(this);
    }
    if (Engine::Button* tappable = m_TappableVideoButton.get()) tappable->onClick.RemoveTarget(this);
    MoreTamselView::OnDestroy();
}

void MoreTamselVideoPopupView::CachedAd(const CachedAdPtr& cachedAd) {
    MoreTamselView::CachedAd(cachedAd);
    std::string address;
    if (cachedAd && cachedAd->App) {
        Creatives::AppMetadata::SetWeightSelectedURI(cachedAd->App->VideoURIInfo);
        address = AssetAddress(cachedAd->App->VideoURI());
    }
    const auto provider = ViewMediaProvider();
    if (address.empty() || !provider) return AdvanceAfterFailure();
    m_Requested = address;
    // Old handlers go first, so a repeated request is answered once. They stay attached after an
    // answer, and m_Requested tells this view's downloads from the others.
    provider->DownloadCompleted().RemoveTarget(this);
    provider->DownloadFailed().RemoveTarget(this);
    provider->DownloadCompleted().Add({this, &MoreTamselVideoPopupView::OnDownloadCompleted});
    provider->DownloadFailed().Add({this, &MoreTamselVideoPopupView::OnDownloadFailed});
    provider->Download(address);
}

void MoreTamselVideoPopupView::OnDownloadCompleted(Request& request) {
    if (request.GivenUri() != m_Requested) return;
    // The advert can be gone by the time the file arrives. If it is missing altogether,
    // AdvanceAfterFailure reports a plain CacheFailed.
    if (!m_CachedAd || !m_CachedAd->App) {
        AdvanceAfterFailure();
        Debugging::Detamsel::LogError(LogTag, "Cached Ad is null");
        return;
    }
    // Copied before the failure is reported, so the log names the video that failed even if a
    // listener sets another advert in the meantime.
    const std::string videoUri = m_CachedAd->App->VideoURI();
    // A completed request can still carry an error text, and is then treated like a failed one.
    if (request.Error() && !request.Error()->empty()) {
        AdvanceAfterFailure();
        Debugging::Detamsel::LogError(LogTag, "Ad or video didn't download correctly: " + videoUri);
        return;
    }
    auto resource = Engine::DataAsset::CreateInstance<Videos::Assets::VideoResource>();
    resource->Source = Engine::VideoSource::Url;
    // Remote videos are not streamed: the player reads the downloaded copy.
    resource->Url = request.LocalUri();
    resource->IsLooping = true;
    // Holds the requested address, whereas the image popup stores the local file's path in its
    // Path; the local copy is found through the resource's Url.
    m_CachedAd->Video.Path = m_Requested;
    m_CachedAd->Video.IsReady = true;
    // The resource is in place before CacheSuccess is raised, as ShowVideoAd refuses an advert
    // without one.
    m_CachedAd->Video.VideoResource = std::move(resource);
    RecordDownload(request);
    CacheSuccess();
}

void MoreTamselVideoPopupView::OnDownloadFailed(Request& request) {
    if (request.GivenUri() != m_Requested) return;
    AdvanceAfterFailure();
}

void MoreTamselVideoPopupView::CreateLayout(const CachedAdPtr& cachedAd) {
    UIIcon* icon = m_AppIcon.get();
    if (icon != nullptr) icon->ButtonTapped.Add({this, &MoreTamselVideoPopupView::OnButtonClicked});
    // The age-gate events are shared by the whole service, so each handler is removed before it is
    // added, to keep a second layout from doubling it. This happens ahead of the advert check, so
    // the handlers are attached even if the layout stops there.
    TamselNetworkHubAdService::OnAgeGateSuccess().RemoveTarget(this);
    TamselNetworkHubAdService::OnAgeGateSuccess().Add({this, &MoreTamselVideoPopupView::OnAgeGateSuccess});
    TamselNetworkHubAdService::OnAgeGateClosed().RemoveTarget(this);
    TamselNetworkHubAdService::OnAgeGateClosed().Add({this, &MoreTamselVideoPopupView::OnAgeGateClosed});
    // A serving request is required here, as its cycle position is saved below without a further
    // test.
    if (!cachedAd || !cachedAd->App || !cachedAd->CurrentServingRequest) return;
    m_CachedAd = cachedAd;
    const auto& app = *cachedAd->App;
    const bool webLink = !app.Url.empty();
    cachedAd->CurrentServingRequest->SaveAppCyclePosition();
    if (Engine::GameObject* download = m_DownloadButton.get()) {
        SetDownloadButtonStatus(download);
        // The icon takes touches only for a web link; for a store app the tap goes through the
        // video.
        if (icon != nullptr) icon->ToggleTouch(webLink);
        if (Engine::Button* tappable = m_TappableVideoButton.get()) {
            // The button's state is read after SetDownloadButtonStatus may have hidden it. The
            // video can be tapped if the app has a store key that keeps the button shown, or a web
            // link.
            tappable->setEnabled(download->activeSelf() || webLink);
            tappable->onClick.RemoveTarget(this);
            tappable->onClick.Add({this, &MoreTamselVideoPopupView::OnVideoTapped});
        }
    }
    const auto provider = ViewMediaProvider();
    const std::string iconUri = DrawIconUri();
    if (auto texture = provider && !iconUri.empty() ? provider->GetTextureForUri(iconUri) : nullptr;
        texture && icon != nullptr) {
        icon->SetupIcon(std::move(texture), app.StoreKey.value_or(""), app.AppNameLine1, app.AppNameLine2, app.Name,
                        iconUri, 1);
        if (webLink) icon->DisableUI();
    }
    UserActivity::CreativesDisplayed(app.Name, app.VideoURI(), true);
    // Comes last, when widgets and telemetry are done, because it sets the player to work at once.
    if (TamselNetworkVideoPlayer* player = m_VideoPlayer.get()) player->ShowVideoAd(cachedAd);
}

// Passes on the icon's app data, as the video has none; a tap is ignored while the icon has no
// metadata.
void MoreTamselVideoPopupView::OnVideoTapped() {
    UIIcon* icon = m_AppIcon.get();
    if (icon != nullptr && icon->Metadata()) OnButtonClicked(*icon->Metadata());
}

bool MoreTamselVideoPopupView::ShouldTurnOffTamselBranding() const {
    return m_CachedAd && m_CachedAd->App && m_CachedAd->App->HideTamselBranding;
}

// Records the video as the tapped creative before the base tells the listeners, in the same order
// as the image popup but marked "Vid".
void MoreTamselVideoPopupView::OnButtonClicked(const UIIcon::IconMetadata& tappedApp) {
    if (m_CachedAd && m_CachedAd->App) {
        const auto& app = *m_CachedAd->App;
        UserActivity::CreativesTapped(app.Name, app.VideoURI());
        UserActivity::AddToHubTelemery(UserActivity::StoreActionType, "Vid");
        AgeGates::AgeGateTelemetry::AddProperty(AgeGates::AgeGateTelemetry::CreativeName, app.VideoURI());
        UserActivity::AddToHubTelemery(UserActivity::AppName, app.Name);
    }
    MoreTamselView::OnButtonClicked(tappedApp);
}

void MoreTamselVideoPopupView::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    MoreTamselView::OnNotify(subject, args);
    // Other subjects give a null cast and are ignored. Only the loss of focus is acted on;
    // playback resumes through the store page or the age gate closing.
    if (const auto* view = dynamic_cast<const Flow::View*>(subject);
        view != nullptr && view->State() == Flow::ViewStateId::FocusLost)
        Pause();
}

// Either the video widget or its player may be missing, and then there is nothing to pause.
void MoreTamselVideoPopupView::Pause() {
    TamselNetworkVideoPlayer* video = m_VideoPlayer.get();
    if (Videos::TamselVideoPlayer* player = video != nullptr ? video->Player() : nullptr) player->Pause();
}

void MoreTamselVideoPopupView::Resume() {
    TamselNetworkVideoPlayer* video = m_VideoPlayer.get();
    if (Videos::TamselVideoPlayer* player = video != nullptr ? video->Player() : nullptr) player->Resume();
}

void MoreTamselVideoPopupView::OnStoreViewOpened(bool isOpening) {
    if (isOpening) return Pause();
    TamselNetworkVideoPlayer* video = m_VideoPlayer.get();
    // Resumes only a player that is really paused, so closing the store page does not touch one
    // that is stopped or still preparing.
    if (Videos::TamselVideoPlayer* player = video != nullptr ? video->Player() : nullptr; player && player->IsPaused())
        player->Resume();
}

// Passing the age gate pauses the video, while closing the gate lets it go on.
void MoreTamselVideoPopupView::OnAgeGateSuccess() { Pause(); }
void MoreTamselVideoPopupView::OnAgeGateClosed() { Resume(); }

void MoreTamselVideoPopupView::DescribeFields(Engine::FieldTable<MoreTamselVideoPopupView>& f) {
    f.Field("m_VideoPlayer", &MoreTamselVideoPopupView::m_VideoPlayer);
    f.Field("m_AppIcon", &MoreTamselVideoPopupView::m_AppIcon);
    f.Field("m_AppLogo", &MoreTamselVideoPopupView::m_AppLogo);
    f.Field("m_DownloadButton", &MoreTamselVideoPopupView::m_DownloadButton);
    f.Field("m_TappableVideoButton", &MoreTamselVideoPopupView::m_TappableVideoButton);
}

// Follows the portrait image popup: panel and blurb change by the same amount and the logo becomes
// tappable before the common layout runs.
void MoreTamselPortraitVideoView::CreateLayout(const CachedAdPtr& cachedAd) {
    Engine::Transform* parent = transform()->parent();
    if (UIContentContainer* content = parent != nullptr ? parent->GetComponent<UIContentContainer>() : nullptr) {
        content->AdjustBlurbPosition(HeightChange);
        content->AdjustPanelHeight(HeightChange);
    }
    if (UILogo* logo = m_AppLogo.get()) logo->ButtonTapped.Add({this, &MoreTamselPortraitVideoView::OnButtonClicked});
    MoreTamselVideoPopupView::CreateLayout(cachedAd);
}

// Read from the advert's own entry; 0 while no advert is held.
int MoreTamselPortraitVideoView::CloseButtonTimer() const {
    return m_CachedAd ? m_CachedAd->AdEntry.CloseButtonTimer : 0;
}

int MoreTamselVideoTriggerView::CloseButtonTimer() const {
    return m_CachedAd ? m_CachedAd->AdEntry.CloseButtonTimer : 0;
}

}  // namespace Tamsel::CrossPromo
