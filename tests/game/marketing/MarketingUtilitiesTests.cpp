// The game's ad moments over the real ad framework and the recording
// provider: a moment names its placement, preloads and shows it, and its
// screen hears OnAdStarted when the ad is on screen and OnAdEnded once when
// it ends; a moment that asks for nothing, or whose ask is refused at once,
// answers false and raises nothing.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "game/marketing/MarketingUtilities.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"
#include "tests/support/AdMoments.h"

namespace {

using Tamsel::Racing::MarketingUtilities;
using eAdLocation = MarketingUtilities::eAdLocation;

class MarketingUtilitiesTest : public FlowTesting::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        WriteFlow(R"(<flow><view key="PAYOFF" name="Payoff"/></flow>)");
        AddViewScene("Payoff");
        StartFlow("PAYOFF");
        ads.emplace();
        MarketingUtilities::OnAdStarted().Add(Tamsel::Delegate<void()>(this, [this] { heard.push_back("Started"); }));
        MarketingUtilities::OnAdShownSuccess().Add(Tamsel::Delegate<void()>(
            this, [this] { heard.push_back("ShownSuccess"); }, 1));
        MarketingUtilities::OnAdEnded().Add(Tamsel::Delegate<void()>(
            this, [this] { heard.push_back("Ended"); }, 2));
    }
    std::vector<std::string> Calls() const { return ads->wrapper->log->calls; }

    std::optional<AdTesting::AdMoments> ads;
    std::vector<std::string> heard;
};

TEST_F(MarketingUtilitiesTest, EachMomentAsksForItsPlacementByName) {
    struct Case {
        eAdLocation location;
        const char* placement;
    };
    for (const Case c :
         {Case{eAdLocation::ChallengeExit, "ChallengeExit"}, Case{eAdLocation::RaceCompleted, "RaceCompleted"},
          Case{eAdLocation::Launch, "Launch"}, Case{eAdLocation::MainMenu, "MainMenu"},
          Case{eAdLocation::TrackSelection, "TrackSelection"}}) {
        SCOPED_TRACE(c.placement);
        ads->wrapper->log->calls.clear();
        heard.clear();
        ads->Stage(true);
        ASSERT_TRUE(MarketingUtilities::IsTriggeringAd(c.location)) << "the show waits behind its preload";
        ASSERT_TRUE(ads->RunUntilShown());
        ads->End();
        const std::vector<std::string> calls = Calls();
        EXPECT_EQ(calls.front(), std::string("PreloadAdvertisement:") + c.placement);
        EXPECT_NE(std::find(calls.begin(), calls.end(), std::string("ShowInterstitial:") + c.placement + ":1"),
                  calls.end());
        EXPECT_EQ(heard, (std::vector<std::string>{"Started", "ShownSuccess", "Ended"}));
    }
}

TEST_F(MarketingUtilitiesTest, NoneAsksForNothingAndARefusedAskEndsNothing) {
    ads->Stage(true);
    EXPECT_FALSE(MarketingUtilities::IsTriggeringAd(eAdLocation::None));
    Frames(10);
    EXPECT_TRUE(Calls().empty()) << "no placement touched";
    EXPECT_FALSE(Tamsel::Advertisement::AdvertisementHelper::IsAttemptingToShowAd());

    // Ads off: the framework refuses the show within the call; the screen
    // that heard the answer goes on by it alone.
    ads->Stage(false);
    EXPECT_FALSE(MarketingUtilities::IsTriggeringAd(eAdLocation::RaceCompleted));
    Frames(10);
    EXPECT_TRUE(heard.empty());
}

TEST_F(MarketingUtilitiesTest, AHandlerAddedTwiceAndASecondInitializeStillHearOneEndPerAd) {
    int ends = 0;
    const Tamsel::Delegate<void()> counter(&ends, [&ends] { ++ends; });
    MarketingUtilities::OnAdEnded().Add(counter);
    MarketingUtilities::OnAdEnded().Add(counter);
    MarketingUtilities::Initialize();
    for (int ad = 1; ad <= 2; ++ad) {
        ads->Stage(true);
        ASSERT_TRUE(MarketingUtilities::IsTriggeringAd(eAdLocation::MainMenu));
        ASSERT_TRUE(ads->RunUntilShown());
        EXPECT_EQ(ends, ad - 1) << "nothing ends while the ad is on screen";
        ads->End();
        EXPECT_EQ(ends, ad);
    }
    MarketingUtilities::OnAdEnded().Remove(counter);
}

}  // namespace
