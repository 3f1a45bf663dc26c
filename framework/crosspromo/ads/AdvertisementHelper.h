// Whether an advertisement is on screen now, as the game's music asks it.
// Stand-in: the ad framework's placements, statuses and the advertisements themselves.
// Until the ad framework sets it, no advertisement is ever displayed; tests
// and the platform side set the flag by hand.
#pragma once

namespace Tamsel::Advertisement {

class AdvertisementHelper {
public:
    AdvertisementHelper() = delete;

    /// True while the current advertisement's status is displayed.
    static bool IsAdBeingDisplayed();
    static void SetIsAdBeingDisplayed(bool displayed);
};

}  // namespace Tamsel::Advertisement
