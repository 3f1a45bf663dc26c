// The more-apps hub as the ad framework's cross-promotion service. It
// fetches every campaign app's icon once the campaign document has come
// from the server (the first icon ends the hub's initialisation), prepares
// hubs for automatic placements and for the hub button (which campaign
// location serves, which app, which layout, which creatives), says whether
// a prepared hub fits a placement, shows it, sends taps on its apps through
// the exit gate to the store page or the app's web link, and cleans up when
// the hub closes. Every step is reported to the hub ad handler as a status
// of the hub's kind. All state is the class's own; the constructor starts
// the service. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/crosspromo/ads/AdConfig.h"
#include "framework/crosspromo/ads/AdvertisementServiceStatus.h"
#include "framework/crosspromo/hub/TamselNetworkHubCachedAd.h"
#include "framework/crosspromo/network/IAppDistributor.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"

namespace Tamsel::Configurations {
class DynamicConfiguration;
}

namespace Tamsel::CrossPromo {

class TamselNetworkHubAgeGate;
class TamselNetworkHubCampaignConfiguration;
class TamselNetworkHubMoreTamselAdService;

class TamselNetworkHubAdService {
public:
    using CachedAd = TamselNetworkHubCachedAd;
    using Status = Advertisement::AdvertisementServiceStatus;
    using AdEntry = Advertisement::AdConfig::AdEntry;
    /// The two kinds of prepared hub: for automatic placements (interstitial
    /// and video) and for the hub button. Each has its own status stream.
    enum class eKind { Automatic = 0, HubButton = 1 };

    static constexpr std::string_view HubButtonLocation = "HubButton";
    static constexpr std::string_view NotProcessedMessage = "Request ad was not processed..";
    static constexpr std::string_view EmptyAppListMessage = "App list for current location is empty";

    /// Starts the service: one cached-asset clean-up asked of the media
    /// provider, the campaign configuration made and loaded once, a new
    /// hub-screen builder.
    TamselNetworkHubAdService();

    /// The statuses of one kind of hub, for the hub ad handler. Clearing a
    /// kind's hub drops that kind's subscribers only.
    static Tamsel::Event<Status>& HubAdStatusUpdated(eKind kind);
    /// The exit gate closed without success; it was passed (after the store opened).
    static Tamsel::Event<>& OnAgeGateClosed();
    static Tamsel::Event<>& OnAgeGateSuccess();
    /// One creative icon finished downloading.
    static Tamsel::Event<>& OnIntialized();

    static void CacheInterstitialAd(const AdEntry& ad) { Cache(eKind::Automatic, ad); }
    static void CacheHubButtonAd(const AdEntry& ad) { Cache(eKind::HubButton, ad); }
    static bool IsInterstitialAdCached(const AdEntry& adEntry) { return IsCached(eKind::Automatic, adEntry); }
    static bool IsHubButtonAdCached(const AdEntry& adEntry) { return IsCached(eKind::HubButton, adEntry); }
    static void PlayInterstitialAd() { Play(eKind::Automatic); }
    static void PlayHubButtonAd() { Play(eKind::HubButton); }
    static void ClearInterstitialAdCache() { Clear(eKind::Automatic); }
    static void ClearHubButtonAdCache() { Clear(eKind::HubButton); }

    static void EnabledHubTouches();
    static void DisableTouches();
    /// A hub-screen builder exists and a hub is on screen.
    static bool MoreTamselHubIsShowing();
    /// Opens the tapped app's store page with the campaign parameters, or its web link.
    static void OpenProductStorePage(CachedAd& cachedAd);
    /// Hands the address to the system: http and https only (else logged and refused).
    static bool OpenExternalURL(const std::string& url);

    /// Fetches the icons of every campaign app (run at each server answer
    /// for the campaign configuration).
    static void InitiateCreativesDownload();

    static const std::shared_ptr<TamselNetworkHubCampaignConfiguration>& Configuration();
    static TamselNetworkHubMoreTamselAdService* MoreTamselAdService();
    /// While true, taps on apps skip the exit gate.
    static bool SuppressExitGate();
    static void SetSuppressExitGate(bool suppress);
    static const Network::StoreParameters& StoreParameters();
    static std::shared_ptr<CachedAd> PreparedAd(eKind kind);
    /// The hub whose app waits behind the open exit gate, or the last web link's.
    static std::shared_ptr<CachedAd> GatedAd();
    static TamselNetworkHubAgeGate* OpenGate();

    /// Forgets every prepared hub, gate, subscriber and the configuration.
    static void Reset();

private:
    static void OnServerResponseReceived(Configurations::DynamicConfiguration* configuration);
    static void OnDownloadComplete();
    static void SetCurrentRequest(const AdEntry& ad, CachedAd& cachedAd);
    static void Cache(eKind kind, const AdEntry& ad);
    static bool IsCached(eKind kind, const AdEntry& adEntry);
    static void Play(eKind kind);
    static void OnAdTapped(eKind kind, const UIIcon::IconMetadata* metadata);
    static void OnDownloadButtonFired(const std::shared_ptr<CachedAd>& cachedAd);
    static void AgeGateClosed(AgeGates::AgeGateChallengeResult result);
    static void OnAdDismissed(eKind kind);
    static void Clear(eKind kind);
    /// Puts `next` as the prepared hub of the kind, releasing the one it replaces.
    static void Replace(eKind kind, std::shared_ptr<CachedAd> next);
    static void Report(eKind kind, Status status);
};

}  // namespace Tamsel::CrossPromo
