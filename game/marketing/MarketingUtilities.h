// The game's bridge to the ad framework: a screen names its moment
// (eAdLocation, whose name is the placement's), asks whether an ad is being
// brought up there, and waits for OnAdEnded before it goes on.
//
// IsTriggeringAd preloads the placement and asks the framework to show it.
// It answers true while that show request is alive (taken up or still
// waiting behind the preload in the framework's queue): OnAdEnded then
// comes once, when the request ends. A request that ends within the call
// (ads off, a location refused, no service) answers false and raises no
// OnAdEnded, so a screen that added its handler before the call goes on
// exactly once. The status callback that turns a service's display into
// OnAdStarted goes on the services registered at Initialize and again, once
// each, at every ask, so a service registered later reports its display too.
#pragma once

#include "engine/Event.h"

namespace Tamsel::Advertisement {
class AdStatusListener;
}

namespace Tamsel::Racing {

class MarketingUtilities {
public:
    /// Where in the game an ad may show; the name is the placement's.
#define RACING_AD_LOCATION_LIST(X) \
    X(None, 0) X(ChallengeExit, 1) X(RaceCompleted, 2) X(Launch, 3) X(MainMenu, 4) X(TrackSelection, 5)
    enum class eAdLocation {
#define RACING_AD_LOCATION_VALUE(name, value) name = value,
        RACING_AD_LOCATION_LIST(RACING_AD_LOCATION_VALUE)
#undef RACING_AD_LOCATION_VALUE
    };

    MarketingUtilities() = delete;

    /// Registers the status callback on the services registered now, and
    /// hears the framework's ad-success and ad-result events (once).
    static void Initialize();
    static bool IsInitialized();

    /// False for None (nothing asked); else preloads and shows the placement.
    static bool IsTriggeringAd(eAdLocation location);
    /// The placement's name ("RaceCompleted"); empty for None.
    static const char* PlacementName(eAdLocation location);

    /// An ad came on screen (a service reported it displayed).
    static Tamsel::Event<>& OnAdStarted();
    /// The framework reported an ad shown successfully.
    static Tamsel::Event<>& OnAdShownSuccess();
    /// An ad ended, whatever its outcome.
    static Tamsel::Event<>& OnAdEnded();

private:
    /// The status callback on every service registered now, once each.
    static void HearServiceStatuses();
    static void OnAdStatus(Advertisement::AdStatusListener* listener);
    static void OnAdShown();
    static void NoteAskEnded();
    static void Resume();
};

}  // namespace Tamsel::Racing
