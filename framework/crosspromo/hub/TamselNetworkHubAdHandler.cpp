/*
 * Translates between the ad framework's handler calls and the hub ad service. A load runs the base
 * step and then asks the service to prepare an ad; a show records why the hub opens and then plays
 * it; statuses come back through OnAdStatusReceived, which feeds telemetry, audio and the
 * framework's result calls. The handler listens to both kinds of hub and uses the ad being
 * processed, not the sender, to tell which one it is handling. Telemetry goes to process-wide
 * stores, so values must be added before the call that opens or closes the session they describe.
 */
#include "framework/crosspromo/hub/TamselNetworkHubAdHandler.h"

#include "engine/net/InternetReachability.h"
#include "framework/core/json/NumberText.h"
#include "framework/crosspromo/ads/AdExtensions.h"
#include "framework/crosspromo/hub/TamselNetworkHubAdService.h"
#include "framework/crosspromo/hub/TamselNetworkHubWrapper.h"
#include "framework/crosspromo/hub/UserActivity.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"

namespace Tamsel::CrossPromo {

namespace {

using Status = Advertisement::AdvertisementServiceStatus;
using PlacementType = Advertisement::AdConfig::AdType;
using Kind = TamselNetworkHubAdService::eKind;
using AgeGates::AgeGateTelemetry;

// The search restarts at the beginning after each cut, so a word formed by joining the two
// remaining ends is removed too: with the word "ab", "aabb" becomes "ab" and then "". The word
// must not be empty, or the loop would never end.
std::string LocationWithoutHubButton(std::string location) {
    constexpr std::string_view word = TamselNetworkHubAdService::HubButtonLocation;
    for (auto at = location.find(word); at != std::string::npos; at = location.find(word))
        location.erase(at, word.size());
    return location;
}

void AddToBoth(std::string_view key, std::string_view value) {
    UserActivity::AddToHubTelemery(key, value);
    AgeGateTelemetry::AddProperty(key, value);
}

}  // namespace

// Removing before adding keeps a single registration per kind when the handler is enabled
// repeatedly; a second one would run each status twice, and with it the audio and telemetry steps.
void TamselNetworkHubAdHandler::Subscribe() {
    const Tamsel::Delegate<void(Status)> handler(this, &TamselNetworkHubAdHandler::OnAdStatusReceived);
    for (Kind kind : {Kind::Automatic, Kind::HubButton}) {
        TamselNetworkHubAdService::HubAdStatusUpdated(kind).Remove(handler);
        TamselNetworkHubAdService::HubAdStatusUpdated(kind).Add(handler);
    }
}

// Builds a delegate from the same object and method as Subscribe, which is what lets the events
// find the entry to remove. Calling it again after a removal is harmless, as disable, clean-up and
// destruction may all do so.
void TamselNetworkHubAdHandler::Unsubscribe() {
    const Tamsel::Delegate<void(Status)> handler(this, &TamselNetworkHubAdHandler::OnAdStatusReceived);
    for (Kind kind : {Kind::Automatic, Kind::HubButton})
        TamselNetworkHubAdService::HubAdStatusUpdated(kind).Remove(handler);
}

void TamselNetworkHubAdHandler::OnEnable() { Subscribe(); }
void TamselNetworkHubAdHandler::OnDisable() { Unsubscribe(); }

void TamselNetworkHubAdHandler::OnDestroy() {
    AdHandler::OnDestroy();
    Unsubscribe();
}

void TamselNetworkHubAdHandler::CleanUpHandler() {
    AdHandler::CleanUpHandler();
    Unsubscribe();
}

void TamselNetworkHubAdHandler::LoadInterstitialAd(const std::string& id) {
    AdHandler::LoadInterstitialAd(id);
    TamselNetworkHubAdService::CacheInterstitialAd(Advertisement::AdConfig::AdEntry(m_AdBeingProcessed));
}

// A video placement has no preparation of its own: it goes through the same service call as an
// interstitial, and CallService plays both with PlayInterstitialAd.
void TamselNetworkHubAdHandler::LoadVideoAd(const std::string& id) {
    AdHandler::LoadVideoAd(id);
    TamselNetworkHubAdService::CacheInterstitialAd(Advertisement::AdConfig::AdEntry(m_AdBeingProcessed));
}

void TamselNetworkHubAdHandler::LoadHubButtonAd(const std::string& id) {
    AdHandler::LoadHubButtonAd(id);
    TamselNetworkHubAdService::CacheHubButtonAd(Advertisement::AdConfig::AdEntry(m_AdBeingProcessed));
}

// The hub button path leaves HubTrigger as it finds it, because the service's dismissal checks it
// for HUB_BUTTON_TAPPED to finish the button's round. The automatic path overwrites it before
// playing.
void TamselNetworkHubAdHandler::CallService() {
    AdHandler::CallService();
    if (m_AdType == PlacementType::HubButton) {
        UserActivity::AddToHubTelemery(UserActivity::OpenReason, "Player");
        TamselNetworkHubAdService::PlayHubButtonAd();
        return;
    }
    TamselNetworkHubWrapper::HubTrigger = eHubTrigger::AUTOMATIC;
    UserActivity::AddToHubTelemery(UserActivity::OpenReason, "Automatic");
    UserActivity::AddToHubTelemery(UserActivity::IconButtonTapped, "Automatic");
    TamselNetworkHubAdService::PlayInterstitialAd();
}

void TamselNetworkHubAdHandler::OnCallbackReceived(Advertisement::AdStatusListener* listener) {
    AdHandler::OnCallbackReceived(listener);
    // Only a cache timeout drops the prepared hub; other statuses leave it in place for a later
    // show.
    if (listener == nullptr || listener->Status() != Status::AdCacheTimedOut) return;
    if (m_AdType == PlacementType::HubButton)
        TamselNetworkHubAdService::ClearHubButtonAdCache();
    else
        TamselNetworkHubAdService::ClearInterstitialAdCache();
}

void TamselNetworkHubAdHandler::OnAdStatusReceived(Status status) {
    // Without a callback there is no request to answer, so statuses that arrive then are ignored.
    if (!m_Callback) return;
    // An entry without a recognised type becomes None: it still gets audio and result handling,
    // but opens and closes no telemetry session.
    const PlacementType type = Advertisement::AdExtensions::AdType(m_AdBeingProcessed).value_or(PlacementType::None);
    switch (status) {
        case Status::AdDisplayed: {
            AddToBoth(UserActivity::EntryPoint, m_AdBeingProcessed.EntryPoint);
            // The hub button's marker is cut out so that the details name only the rest of the
            // location.
            AddToBoth(UserActivity::EntryPointDetails,
                      LocationWithoutHubButton(m_AdBeingProcessed.Location.value_or("")));
            PauseAudio();
            if (m_Listener) m_Listener->SendServiceStatus(Status::AdDisplayed);
            if (type == PlacementType::Video || type == PlacementType::Interstitial) {
                UserActivity::OpenInterstitial();
                // Read after OpenInterstitial, so that the position is taken once this
                // interstitial has been opened.
                AgeGateTelemetry::AddProperty(AgeGateTelemetry::ParentPositionNumber,
                                              UserActivity::GetCurrentSessionInterstitialCount());
            } else if (type == PlacementType::HubButton) {
                UserActivity::OpenHub();
            }
            break;
        }
        case Status::AdDismissed: {
            UnPauseAudio();
            auto* reachability = Networking::TamselInternetReachability::Instance();
            const bool online = reachability != nullptr && reachability->IsInternetReachable();
            // Connection and duration are added before the session is closed below, so that they
            // are in place when the close call runs.
            UserActivity::AddToHubTelemery(UserActivity::ConnectionStatus, online ? "online" : "offline");
            const bool wifi = Engine::InternetReachability::internetReachability() ==
                              Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
            UserActivity::AddToHubTelemery(UserActivity::ConnectionType, wifi ? "wifi" : "cellular");
            UserActivity::AddToHubTelemery(UserActivity::TotalDuration,
                                           Tamsel::NumberText::FormatRoundTrip(GetAdDuration()));
            if (type == PlacementType::Video || type == PlacementType::Interstitial)
                UserActivity::CloseInterstitial();
            else if (type == PlacementType::HubButton)
                UserActivity::CloseHub();
            AgeGateTelemetry::ClearAgeGateTelemetry();
            // The framework is told last, after telemetry is closed and cleared, so that whatever
            // it starts next does not mix with this show's values. The hub grants no reward, hence
            // None.
            AdShowSuccess(Advertisement::AdRewardInfo::RewardResult::None);
            break;
        }
        case Status::AdCacheSucess:
            CacheSuccess("");
            break;
        case Status::AdCacheFailed:
            CacheFailed("");
            break;
        case Status::AdClickedByUser:
            if (m_Listener) m_Listener->SendServiceStatus(Status::AdClickedByUser);
            break;
        default:
            break;
    }
}

}  // namespace Tamsel::CrossPromo
