/*
 * Prepares, shows and tears down the cross-promotion hub, with separate slots for automatic shows
 * and for the hub button. Cache matches the placement to a configured location, draws an app and a
 * layout, and lets the view service fetch creatives; Play wires taps and dismissal and shows the
 * result. A tap leads to the store directly or through an exit gate, and a dismissal reports, then
 * clears the slot along with its status subscribers. State lives in one process-wide record behind
 * Hub(), which a reset hook empties. An ad's textures are released when its slot is replaced or
 * cleared, unless the screen or the gate still shows them.
 */
#include "framework/crosspromo/hub/TamselNetworkHubAdService.h"

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/Memory.h"
#include "engine/Object.h"
#include "engine/render/Texture2D.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/crosspromo/ads/AdExtensions.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/hub/MoreTamselViews.h"
#include "framework/crosspromo/hub/TamselNetworkHubAgeGate.h"
#include "framework/crosspromo/hub/TamselNetworkHubButtonManager.h"
#include "framework/crosspromo/hub/TamselNetworkHubCampaignConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubMoreTamselAdService.h"
#include "framework/crosspromo/hub/TamselNetworkHubWrapper.h"
#include "framework/crosspromo/hub/UserActivity.h"
#include "framework/crosspromo/network/CrossPromotionService.h"
#include "framework/crosspromo/network/NetworkExtensions.h"
#include "framework/crosspromo/network/PlayerDefinition.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkUser.h"
#include "framework/device/downloads/requests/ContentProvider.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"

namespace Tamsel::CrossPromo {

namespace {

using Level = Advertisement::AdvertisementConsole::eLevel;
using Kind = TamselNetworkHubAdService::eKind;
using Layouts = TamselNetworkHubLayoutConfiguration;
using Provider = Downloads::Requests::ContentProvider;

// The two-element arrays are indexed by Slot. `gated` is the ad whose tap opened the exit gate; it
// holds the ad alive after its slot is cleared, so that the gate's answer still has a target. A
// non-null `openGate` means a gate is up and blocks a second one.
struct HubServiceState {
    Tamsel::Event<Advertisement::AdvertisementServiceStatus> statusUpdated[2];
    Tamsel::Event<> ageGateClosed, ageGateSuccess, initialized;
    Network::StoreParameters storeParameters;
    std::shared_ptr<TamselNetworkHubCachedAd> prepared[2];
    std::shared_ptr<TamselNetworkHubCachedAd> gated;
    std::shared_ptr<TamselNetworkHubAgeGate> openGate;
    std::shared_ptr<TamselNetworkHubCampaignConfiguration> configuration;
    std::unique_ptr<TamselNetworkHubMoreTamselAdService> moreTamsel;
    bool suppressExitGate = false;
};

// The hook is registered once, on first use. It calls Reset, which comes back through Hub(), so it
// must not run while these statics are still being initialised.
HubServiceState& Hub() {
    static HubServiceState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.CrossPromo.TamselNetworkHubAdService", [] {
            TamselNetworkHubAdService::Reset();
            TamselNetworkHubWrapper::HubTrigger = eHubTrigger::NONE;
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// The number also tags the delegates added in Play, so OnAdDismissed can remove one kind's without
// touching the other's.
std::size_t Slot(Kind kind) { return kind == Kind::Automatic ? 0 : 1; }

std::shared_ptr<Provider> MediaProvider() {
    const auto service = Core::CoreServices::Get<Network::ICrossPromotionService>();
    return service ? service->MediaProvider() : nullptr;
}

void SetTouchManagerEnabled(bool enabled) {
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->setEnabled(enabled);
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// Destroys the textures at once instead of waiting for the last reference to go. The pointers and
// ready flags are cleared too, so a second call does nothing and no one takes the record for
// ready.
void TamselNetworkHubCachedAd::ReleaseTextures() {
    for (sImage* record : {&Image, &Icon}) {
        if (record->Texture && !record->Texture->IsDestroyed()) Engine::Object::DestroyImmediate(record->Texture.get());
        record->Texture.reset();
        record->IsReady = false;
    }
}

// ---- start-up and icons ahead of time ---------------------------------------

TamselNetworkHubAdService::TamselNetworkHubAdService() {
    if (const auto provider = MediaProvider()) provider->RequiresCachedAssetCleanup();
    HubServiceState& hub = Hub();
    // The configuration outlives a single service object: a second construction finds it and does
    // not load again. The handler is attached before Load, so that a response arriving during the
    // call is heard.
    if (!hub.configuration) {
        hub.configuration = Configurations::DynamicConfiguration::Create<TamselNetworkHubCampaignConfiguration>();
        hub.configuration->ServerResponseReceived.Remove(&TamselNetworkHubAdService::OnServerResponseReceived);
        hub.configuration->ServerResponseReceived.Add(&TamselNetworkHubAdService::OnServerResponseReceived);
        hub.configuration->Load();
    }
    // Replaced on each construction, which also drops the delegates registered with the previous
    // view service.
    hub.moreTamsel = std::make_unique<TamselNetworkHubMoreTamselAdService>();
}

Tamsel::Event<Advertisement::AdvertisementServiceStatus>& TamselNetworkHubAdService::HubAdStatusUpdated(eKind kind) {
    return Hub().statusUpdated[Slot(kind)];
}
Tamsel::Event<>& TamselNetworkHubAdService::OnAgeGateClosed() { return Hub().ageGateClosed; }
Tamsel::Event<>& TamselNetworkHubAdService::OnAgeGateSuccess() { return Hub().ageGateSuccess; }
Tamsel::Event<>& TamselNetworkHubAdService::OnIntialized() { return Hub().initialized; }

const std::shared_ptr<TamselNetworkHubCampaignConfiguration>& TamselNetworkHubAdService::Configuration() {
    return Hub().configuration;
}
TamselNetworkHubMoreTamselAdService* TamselNetworkHubAdService::MoreTamselAdService() { return Hub().moreTamsel.get(); }
bool TamselNetworkHubAdService::SuppressExitGate() { return Hub().suppressExitGate; }
void TamselNetworkHubAdService::SetSuppressExitGate(bool suppress) { Hub().suppressExitGate = suppress; }
const Network::StoreParameters& TamselNetworkHubAdService::StoreParameters() { return Hub().storeParameters; }
std::shared_ptr<TamselNetworkHubCachedAd> TamselNetworkHubAdService::PreparedAd(eKind kind) {
    return Hub().prepared[Slot(kind)];
}
std::shared_ptr<TamselNetworkHubCachedAd> TamselNetworkHubAdService::GatedAd() { return Hub().gated; }
TamselNetworkHubAgeGate* TamselNetworkHubAdService::OpenGate() { return Hub().openGate.get(); }

// Textures are destroyed while the slots still point to them, and the configuration loses its
// handler before it is let go, in case someone else holds it. Unlike Clear, this does not ask
// whether an ad is still on screen.
void TamselNetworkHubAdService::Reset() {
    HubServiceState& hub = Hub();
    for (auto& prepared : hub.prepared)
        if (prepared) prepared->ReleaseTextures();
    if (hub.configuration)
        hub.configuration->ServerResponseReceived.Remove(&TamselNetworkHubAdService::OnServerResponseReceived);
    hub.moreTamsel.reset();
    for (auto& event : hub.statusUpdated) event.Clear();
    hub.ageGateClosed.Clear();
    hub.ageGateSuccess.Clear();
    hub.initialized.Clear();
    hub.storeParameters.clear();
    for (auto& prepared : hub.prepared) prepared.reset();
    hub.gated.reset();
    hub.openGate.reset();
    hub.configuration.reset();
    hub.suppressExitGate = false;
}

void TamselNetworkHubAdService::OnServerResponseReceived(Configurations::DynamicConfiguration* configuration) {
    (void)configuration;
    InitiateCreativesDownload();
}

// Collects the apps of all configured locations once each, in order of first appearance, and does
// two things with their addresses: icons are downloaded ahead of time, while icons, videos and
// images together are passed to the provider's cache clean-up. Videos and images are not fetched
// here.
void TamselNetworkHubAdService::InitiateCreativesDownload() {
    HubServiceState& hub = Hub();
    if (!hub.configuration) return;
    std::vector<std::shared_ptr<TamselNetworkCreativesConfiguration::AppMetadata>> apps;
    for (const auto& location : hub.configuration->Locations) {
        if (!location) continue;
        for (const std::string& name : location->Apps) {
            auto metadata = TamselNetworkCreativesConfiguration::GetAppMetadata(name);
            // Records are compared by pointer, so an app listed in several locations is handled
            // once. Names the catalogue lacks are skipped.
            if (!metadata || std::find(apps.begin(), apps.end(), metadata) != apps.end()) continue;
            apps.push_back(std::move(metadata));
        }
    }
    std::vector<std::string> downloads;
    std::vector<std::string> kept;
    for (const auto& app : apps) {
        const Network::ConfigURIs* icons = app->IconURIInfo ? &*app->IconURIInfo : nullptr;
        // A missing list is passed as null, not as an empty list.
        Network::UriExtensions::BuildAssetUri(icons, downloads);
        Network::UriExtensions::BuildAssetUri(icons, kept);
        Network::UriExtensions::BuildAssetUri(app->VideoURIInfo ? &*app->VideoURIInfo : nullptr, kept);
        Network::UriExtensions::BuildAssetUri(app->ImageURIInfo ? &*app->ImageURIInfo : nullptr, kept);
    }
    const auto provider = MediaProvider();
    if (!provider) {
        Debugging::Detamsel::LogWarning(TamselNetworkHubCampaignConfiguration::LogTag,
                                        "No media provider; the hub's icons are not fetched.");
        return;
    }
    // The clean-up entries are queued before the downloads are started.
    for (const std::string& uri : kept) {
        auto request = std::make_shared<Provider::CleanupCacheRequestInfo>(Network::TamselNetworkService::Uri());
        request->Uri = uri;
        provider->QueueCachedAssetsCleanup(request);
    }
    for (const std::string& uri : downloads) {
        // Caught per icon, so that one address the provider rejects does not keep the remaining
        // icons from being requested.
        try {
            provider->Download(uri, &TamselNetworkHubAdService::OnDownloadComplete);
        } catch (const std::exception& error) {
            Debugging::Detamsel::LogWarningFormat(TamselNetworkHubCampaignConfiguration::LogTag,
                                                  "The icon \"{0}\" cannot be fetched: {1}", uri, error.what());
        }
    }
}

// Passed to each download separately, so subscribers must expect the event more than once after
// one server response.
void TamselNetworkHubAdService::OnDownloadComplete() { Hub().initialized.Invoke(); }

// ---- preparing --------------------------------------------------------------

void TamselNetworkHubAdService::SetCurrentRequest(const AdEntry& ad, CachedAd& cachedAd) {
    const auto& configuration = Hub().configuration;
    if (!configuration) return;
    const std::string location = ad.Location.value_or("");
    // A location that contains the hub button word anywhere is looked up as that word alone, so
    // all button placements share one configured entry. Other locations must match exactly.
    const std::string key =
        location.find(HubButtonLocation) != std::string::npos ? std::string(HubButtonLocation) : location;
    for (const auto& entry : configuration->Locations) {
        if (!entry) continue;
        if (std::find(entry->Locations.begin(), entry->Locations.end(), key) == entry->Locations.end()) continue;
        // The first matching entry wins. Without a match the request stays null, which Cache takes
        // as a placement it cannot serve.
        cachedAd.CurrentServingRequest = entry;
        return;
    }
}

namespace {

/// The textures go with a dropped hub unless the hub screen or the exit gate still shows it.
void ReleaseUnlessShown(const std::shared_ptr<TamselNetworkHubCachedAd>& cachedAd, const HubServiceState& hub) {
    if (!cachedAd || cachedAd == hub.gated) return;
    // The view service may still be drawing this ad after its slot has moved on; destroying the
    // textures now would pull them from under the visible screen.
    if (hub.moreTamsel && hub.moreTamsel->MoreTamselIsShowing() && hub.moreTamsel->CurrentAd() == cachedAd) return;
    cachedAd->ReleaseTextures();
}

}  // namespace

// Putting the same ad back leaves its textures alone. Null empties the slot but, unlike Clear,
// keeps the status subscribers.
void TamselNetworkHubAdService::Replace(eKind kind, std::shared_ptr<CachedAd> next) {
    std::shared_ptr<CachedAd>& slot = Hub().prepared[Slot(kind)];
    if (slot != next) ReleaseUnlessShown(slot, Hub());
    slot = std::move(next);
}

void TamselNetworkHubAdService::Report(eKind kind, Status status) { Hub().statusUpdated[Slot(kind)].Invoke(status); }

void TamselNetworkHubAdService::Cache(eKind kind, const AdEntry& ad) {
    auto cachedAd = std::make_shared<CachedAd>();
    // The new record takes the slot before anything is checked, so a preparation that fails below
    // cannot leave the previous ad to be played for this request.
    Replace(kind, cachedAd);
    SetCurrentRequest(ad, *cachedAd);
    if (!cachedAd->CurrentServingRequest) {
        Advertisement::AdvertisementConsole::LogMessage(Level::ERROR, NotProcessedMessage);
        return;
    }
    if (cachedAd->CurrentServingRequest->Apps.empty()) {
        Advertisement::AdvertisementConsole::LogMessage(Level::ERROR, EmptyAppListMessage);
        Report(kind, Status::AdCacheFailed);
        return;
    }
    // The app may be null when the catalogue lacks the drawn name; OpenProductStorePage allows for
    // that.
    cachedAd->App = TamselNetworkCreativesConfiguration::GetAppMetadata(cachedAd->CurrentServingRequest->GetApp());
    cachedAd->AdEntry = ad;
    if (kind == eKind::Automatic && TamselNetworkHubWrapper::HubTrigger != eHubTrigger::HUB_BUTTON_TAPPED)
        UserActivity::AddToHubTelemery(UserActivity::ButtonAnimation, "Automatic");
    TamselNetworkHubMoreTamselAdService* moreTamsel = Hub().moreTamsel.get();
    if (!moreTamsel) return;
    const auto adType = Advertisement::AdExtensions::AdType(ad).value_or(Advertisement::AdConfig::AdType::None);
    cachedAd->Layout = moreTamsel->GetRandomLayout(ad, adType);
    // A hub replaced before its creatives arrived reports nothing.
    const std::weak_ptr<CachedAd> weak = cachedAd;
    // The callback holds the ad weakly, so a pending fetch does not keep a discarded ad alive. The
    // slot is compared as well, because another owner, such as the screen, may still hold the old
    // ad.
    moreTamsel->Cache(
        [kind, weak](Status status) {
            const auto hub = weak.lock();
            if (hub && hub == Hub().prepared[Slot(kind)]) Report(kind, status);
        },
        cachedAd);
}

// More than a question: it stores the given entry on the ad, and it empties the slot when the
// creatives are missing or the layout does not suit the entry's type. An ad without layout or
// serving request answers false and stays where it is.
bool TamselNetworkHubAdService::IsCached(eKind kind, const AdEntry& adEntry) {
    std::shared_ptr<CachedAd> cachedAd = Hub().prepared[Slot(kind)];
    if (!cachedAd || !cachedAd->Layout || !cachedAd->CurrentServingRequest) return false;
    const auto adType = Advertisement::AdExtensions::AdType(adEntry).value_or(Advertisement::AdConfig::AdType::None);
    const bool cached = Hub().moreTamsel && Hub().moreTamsel->IsCached(*cachedAd) &&
                        Layouts::IsValidLayout(cachedAd->Layout->Name(), adType);
    // The entry can differ from the one used for preparing; its ShowExitGate and EntryPoint steer
    // the later tap and campaign token.
    cachedAd->AdEntry = adEntry;
    if (!cached) Replace(kind, nullptr);
    return cached;
}

// ---- showing and tapping ----------------------------------------------------

void TamselNetworkHubAdService::Play(eKind kind) {
    // Copied, not referenced, so the ad lives through this call even if a callback empties the
    // slot.
    const std::shared_ptr<CachedAd> cachedAd = Hub().prepared[Slot(kind)];
    TamselNetworkHubMoreTamselAdService* moreTamsel = Hub().moreTamsel.get();
    if (!cachedAd || !moreTamsel) return;
    const std::string_view layout = cachedAd->Layout ? Layouts::LayoutName(cachedAd->Layout->Name()) : "";
    UserActivity::AddToHubTelemery(UserActivity::HubType, layout);
    AgeGates::AgeGateTelemetry::AddProperty(AgeGates::AgeGateTelemetry::HubType, layout);
    const auto status = [kind](Status reported) { Report(kind, reported); };
    // The automatic hub goes through the view service's cache step once more right before the
    // show; the hub button's relies on its earlier preparation.
    if (kind == eKind::Automatic) moreTamsel->Cache(status, cachedAd);
    // The delegates capture only the kind, so a tap or dismissal works on whatever ad is in the
    // slot at that moment. They are added before Show so that none is missed.
    const Tamsel::Delegate<void(const UIIcon::IconMetadata*)> tapped(
        &Hub(), [kind](const UIIcon::IconMetadata* metadata) { OnAdTapped(kind, metadata); }, Slot(kind));
    const Tamsel::Delegate<void()> dismissed(
        &Hub(), [kind] { OnAdDismissed(kind); }, Slot(kind));
    moreTamsel->ButtonTapped.Add(tapped);
    moreTamsel->AdDismissed.Add(dismissed);
    moreTamsel->Show(status, cachedAd);
}

void TamselNetworkHubAdService::OnAdTapped(eKind kind, const UIIcon::IconMetadata* metadata) {
    const std::shared_ptr<CachedAd> cachedAd = Hub().prepared[Slot(kind)];
    if (!cachedAd) return;
    if (metadata) {
        // The icon data is copied into the ad, since the gate and the store page use it after this
        // call's pointer may be gone.
        cachedAd->TappedIcon = *metadata;
        const std::string position = std::to_string(metadata->AppPosition);
        UserActivity::AddToHubTelemery(UserActivity::AppPosition, position);
        if (kind == eKind::HubButton) {
            UserActivity::AddHubButtonAppTappedPosition(position);
            AgeGates::AgeGateTelemetry::AddProperty(AgeGates::AgeGateTelemetry::ParentPositionNumber, position);
        }
    } else {
        // A tap without icon data must not inherit the icon of an earlier tap, or its store key
        // would be used.
        cachedAd->TappedIcon.reset();
    }
    OnDownloadButtonFired(cachedAd);
}

void TamselNetworkHubAdService::OnDownloadButtonFired(const std::shared_ptr<CachedAd>& cachedAd) {
    HubServiceState& hub = Hub();
    // Counted before the gate is considered, so taps that open no gate or store page are still in
    // the total reported on dismissal.
    ++cachedAd->NbDownloadTapped;
    UserActivity::TapCTATNHub();
    if (cachedAd->AdEntry.ShowExitGate && !hub.suppressExitGate) {
        if (hub.openGate) return;
        // The gate is built around the tapped icon's picture; without one neither gate nor store
        // opens.
        if (!cachedAd->TappedIcon || !cachedAd->TappedIcon->IconTexture) return;
        const std::string acronym = cachedAd->TappedIcon->AppAcronym;
        hub.openGate = std::make_shared<TamselNetworkHubAgeGate>();
        hub.gated = cachedAd;
        AgeGates::AgeGateTelemetry::AddProperty(AgeGates::AgeGateTelemetry::AppName, acronym);
        const auto metadata = TamselNetworkCreativesConfiguration::GetAppMetadata(acronym);
        const std::string title = metadata && metadata->EndCardText ? *metadata->EndCardText : std::string();
        // The local reference keeps the gate alive through Show even if its answer arrives during
        // the call, as AgeGateClosed lets go of the hub's reference.
        const auto gate = hub.openGate;
        gate->Show(*cachedAd, &TamselNetworkHubAdService::AgeGateClosed, cachedAd->TappedIcon->IconTexture, title);
        // Touches stay off while the gate is up; AgeGateClosed turns them on again for either
        // answer.
        SetTouchManagerEnabled(false);
        return;
    }
    SetTouchManagerEnabled(true);
    EnabledHubTouches();
    OpenProductStorePage(*cachedAd);
}

void TamselNetworkHubAdService::AgeGateClosed(AgeGates::AgeGateChallengeResult result) {
    HubServiceState& hub = Hub();
    SetTouchManagerEnabled(true);
    EnabledHubTouches();
    if (result == AgeGates::AgeGateChallengeResult::Success) {
        // The ad that opened the gate comes first, then the automatic slot, then the button's.
        // `target` is an owning copy because OpenProductStorePage can reset `hub.gated` while
        // still working on the ad.
        std::shared_ptr<CachedAd> target = hub.gated ? hub.gated : hub.prepared[Slot(eKind::Automatic)];
        if (!target) target = hub.prepared[Slot(eKind::HubButton)];
        if (target) OpenProductStorePage(*target);
        // The gate is dropped before listeners are told, so they find no open gate and a new tap
        // can open one.
        hub.openGate.reset();
        hub.ageGateSuccess.Invoke();
        return;
    }
    hub.openGate.reset();
    hub.ageGateClosed.Invoke();
}

// Builds the campaign token and opens the app's own web address or, without one, the store page.
// With prefix "TN", tier "T1", action "Tap", the large icon layout and entry point "Menu" the
// token is "TN_T1_Tap_But_Menu"; an app with its own Url gets "DD_T1_Tap_But_Menu".
void TamselNetworkHubAdService::OpenProductStorePage(CachedAd& cachedAd) {
    HubServiceState& hub = Hub();
    const bool icons = cachedAd.Layout && cachedAd.Layout->Name() == Layouts::eLayout::LargeIcons;
    const std::string kind = icons ? "But" : "Int";
    const std::string source = icons ? "Hub" : "HubInterstitial";
    const std::string promoType =
        UserActivity::GetValueForKey(UserActivity::StoreActionType).value_or(std::string(UserActivity::Unknown));
    // Emptied first so that nothing from an earlier tap is sent along. The map stays filled
    // afterwards and can be read through StoreParameters.
    hub.storeParameters.clear();
    const std::string url = cachedAd.App ? cachedAd.App->Url : std::string();
    std::string prefix = Network::TamselNetworkService::CampaignTokenPrefix();
    if (!url.empty()) ReplaceAll(prefix, "TN", "DD");
    const auto user = Network::TamselNetworkService::User();
    // Without a user the tier is derived from the locale alone.
    const std::string tier = user ? user->PlayerTierByLocale() : Network::PlayerDefinition::CountryTierByLocale();
    const std::string token = prefix + "_" + tier + "_" + promoType + "_" + kind + "_" + cachedAd.AdEntry.EntryPoint;
    hub.storeParameters["utm_campaign"] = token;
    hub.storeParameters["utm_medium"] = promoType;
    hub.storeParameters["utm_source"] = source;
    // Recorded before leaving, since opening the address or store may take the player out of the
    // app.
    UserActivity::PromptStore(token);
    if (!url.empty()) {
        OpenExternalURL(url);
        return;
    }
    const auto& distributor = Network::TamselNetworkService::Distributor();
    // The store key is that of the tapped icon, empty when the tap carried none.
    const std::string storeKey = cachedAd.TappedIcon ? cachedAd.TappedIcon->StoreKey : std::string();
    if (distributor)
        distributor->OpenProductPage(&storeKey, &hub.storeParameters);
    else
        Debugging::Detamsel::LogWarning(TamselNetworkHubCampaignConfiguration::LogTag,
                                        "No store adapter; the store page stays closed.");
    hub.gated.reset();
}

bool TamselNetworkHubAdService::OpenExternalURL(const std::string& url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web) {
        Debugging::Detamsel::LogErrorFormat(TamselNetworkHubCampaignConfiguration::LogTag,
                                            "The web link \"{0}\" is no http or https address; it is not opened.", url);
        return false;
    }
    return Engine::Application::OpenURL(url);
}

void TamselNetworkHubAdService::EnabledHubTouches() {
    if (Hub().moreTamsel) Hub().moreTamsel->EnableTouches();
}

void TamselNetworkHubAdService::DisableTouches() {
    if (Hub().moreTamsel) Hub().moreTamsel->DisableTouches();
}

bool TamselNetworkHubAdService::MoreTamselHubIsShowing() {
    return Hub().moreTamsel && Hub().moreTamsel->MoreTamselIsShowing();
}

// ---- dismissal and clearing -------------------------------------------------

void TamselNetworkHubAdService::OnAdDismissed(eKind kind) {
    HubServiceState& hub = Hub();
    // The suppression lasts for one showing; whoever wants it again must set it again.
    hub.suppressExitGate = false;
    if (const auto& cachedAd = hub.prepared[Slot(kind)])
        UserActivity::AddToHubTelemery(UserActivity::NBDownloadTapped, std::to_string(cachedAd->NbDownloadTapped));
    if (hub.moreTamsel) {
        // The bodies are empty because the hub's address and the slot number are what identify the
        // delegates added in Play. Change either there and it must change here, or the old
        // handlers pile up with each show.
        hub.moreTamsel->ButtonTapped.Remove(Tamsel::Delegate<void(const UIIcon::IconMetadata*)>(
            &hub, [](const UIIcon::IconMetadata*) {}, Slot(kind)));
        hub.moreTamsel->AdDismissed.Remove(Tamsel::Delegate<void()>(
            &hub, [] {}, Slot(kind)));
    }
    if (kind == eKind::Automatic) UserActivity::SetCDNAnalytics(MoreTamselView::LastDownloadRequest());
    // A gate still open when the hub goes is closed through the flow. Its ad survives in `gated`.
    if (hub.openGate && !Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction("CLOSE", nullptr, {}, Engine::LoadSceneMode::Additive);
    // Must come before Clear, which empties the subscriber list; the other way round nobody would
    // hear of the dismissal.
    Report(kind, Status::AdDismissed);
    // Only a hub opened by a tap on the button ends the button manager's round; the trigger is
    // back to NONE before Finish runs.
    if (kind == eKind::HubButton && TamselNetworkHubWrapper::HubTrigger == eHubTrigger::HUB_BUTTON_TAPPED) {
        TamselNetworkHubWrapper::HubTrigger = eHubTrigger::NONE;
        TamselNetworkHubButtonManager::Instance().Finish();
    }
    Clear(kind);
    // Comes after Clear, when the slot no longer refers to the ad's assets and they can count as
    // unused.
    Engine::Memory::UnloadUnusedAssets();
}

void TamselNetworkHubAdService::Clear(eKind kind) {
    HubServiceState& hub = Hub();
    std::shared_ptr<CachedAd>& slot = hub.prepared[Slot(kind)];
    // While a gate is open its ad is kept, so a later success still opens the right store page;
    // with no gate the reference goes now, which also lets the next line release the textures.
    if (slot && hub.gated == slot && !hub.openGate) hub.gated.reset();
    ReleaseUnlessShown(slot, hub);
    slot.reset();
    // Ends each subscription to this kind, so a handler that wants the next ad's statuses has to
    // subscribe again.
    hub.statusUpdated[Slot(kind)].Clear();
}

}  // namespace Tamsel::CrossPromo
