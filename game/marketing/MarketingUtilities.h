// The game's hooks into the advertisement service.
// Stand-in: the popups that react to the advertisement notifications, and the house-ad placements.
// It holds only what start-up and the race payoff rely on so far:
// Initialize subscribes once to the advertisement-status and ad-result
// notifications and keeps the last of each; a house-ad placement shows an ad
// only when one was staged (SetHouseAdStaged), and its end is announced by
// OnAdEnded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Tamsel::Racing {

class MarketingUtilities {
public:
    /// Where in the game a house ad may show.
    enum class eAdLocation {
        None = 0,
        ChallengeExit = 1,
        RaceCompleted = 2,
        Launch = 3,
        MainMenu = 4,
        TrackSelection = 5
    };

    MarketingUtilities() = delete;

    /// Raised when a house ad ends.
    static Tamsel::Event<>& OnAdEnded();
    /// False for None; else shows the location's house ad, true while one shows.
    static bool IsTriggeringAd(eAdLocation location);
    /// Stages a house ad for the next placement asked (a test's or a debug tool's).
    static void SetHouseAdStaged(bool staged);
    /// Ends the house ad on screen: OnAdEnded is raised.
    static void EndHouseAd();

    /// Registers the advertisement-status and ad-result callbacks (once).
    static void Initialize();
    /// True once Initialize ran.
    static bool IsInitialized();

    /// The advertisement service's status callback.
    static void OnAdvertisementStatusChanged(bool available);
    /// The advertisement service's result callback (the result's name).
    static void OnAdResult(std::string_view result);

    /// The last status and result received; nothing before one came.
    static std::optional<bool> LastAdvertisementStatus();
    static std::optional<std::string> LastAdResult();
};

}  // namespace Tamsel::Racing
