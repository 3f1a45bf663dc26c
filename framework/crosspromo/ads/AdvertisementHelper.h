// Whether an advertisement is on screen now or being brought up.
// Stand-in: the ad framework's placements, statuses and the advertisements themselves.
// The game's music and the sandbox's touch navigation ask it.
// Until the ad framework sets it, no advertisement is ever displayed; tests
// and the platform side set the flag by hand.
#pragma once

#include "engine/Event.h"

namespace Tamsel::Advertisement {

class AdvertisementHelper {
public:
    AdvertisementHelper() = delete;

    /// True while the current advertisement's status is displayed.
    static bool IsAdBeingDisplayed();
    static void SetIsAdBeingDisplayed(bool displayed);
    /// True while an advertisement is being brought up.
    static bool IsAttemptingToShowAd();
    static void SetIsAttemptingToShowAd(bool attempting);

    /// Raised once the ad framework and its services are ready.
    static Tamsel::Event<>& AdvertisementsReady();
    /// Raised when the ad server answered.
    static Tamsel::Event<>& OnServerResponseReceivedCallback();
    /// Starts the one-minute play-time tracker (once; later calls keep it).
    static void StartPlaytimeTracker();
};

}  // namespace Tamsel::Advertisement
