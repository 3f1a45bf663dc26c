// The wrapper's rules over the recording provider: registration, the
// service and location rules and their flags, the frequency, timer and
// daily-cap checks, the entry order, the handler per request, the load
// status and the preload of a whole service.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/net/InternetReachability.h"
#include "framework/crosspromo/ads/AdWrapper.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementHelperConfiguration.h"
#include "framework/crosspromo/ads/PlayTimeTrackerEvents.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"
#include "tests/support/RecordingAdProvider.h"

namespace {

using namespace Tamsel::Advertisement;
using AdTesting::RecordingRulesWrapper;
using R = AdWrapper::eShowInterstitialResult;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::TimeSpan;

// The results are bit flags that CanShowInterstitial returns as an int; the cast lets a test
// combine them with | and compare the whole set.
constexpr int F(R r) { return static_cast<int>(r); }

// Each test starts from one registered wrapper set up to refuse nothing and then breaks the rules
// it is about. Requests may run over several engine frames; their outcomes collect in `answers`,
// while the wrapper's log records the loads and shows that reached the provider.
class AdWrapperTest : public CrossPromoTesting::CrossPromoTest {
protected:
    void SetUp() override {
        CrossPromoTest::SetUp();
        Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        wrapper = AdWrapper::RegisterService<RecordingRulesWrapper>(RecordingRulesWrapper::Name);
        ASSERT_NE(wrapper, nullptr);
        auto& c = *wrapper->configuration;
        c.Locations.clear();
        c.Enabled = true;
        // Keeps the first-launch rule from refusing; tests about that rule turn it off again.
        c.InterstitialsFirstRun = true;
        c.AdHandlerWaitTime = 2;
        wrapper->Answer();
        // A key with no saved flag counts as a first launch, as it does for OTHERRULES below.
        wrapper->SetFirstLaunch(false);
    }
    /// No network, and no earlier report that said reachable.
    static void Offline() {
        Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
        Tamsel::Networking::TamselInternetReachability::Instance()->InternetIsReachableCallback("false");
    }
    // The callback holds `this`, so it must not outlive the fixture. Appending instead of setting
    // a flag lets a test see a request answered twice.
    std::function<void(bool)> Answer() {
        return [this](bool success) { answers.push_back(success); };
    }
    // Counts all answers since the last clear, not new ones: a second request needs 2 here.
    // Reaching the frame limit ends the loop without an error, so the caller has to check
    // `answers` itself.
    void RunUntilAnswered(std::size_t count = 1, int limit = 40) {
        for (int i = 0; i < limit && answers.size() < count; ++i) Frame();
    }
    // Despite its name, `frequency` is the attempt number, which the rules hold against the
    // entry's PaidFrequency. The prefix comes last here but second in the wrapper's call.
    int Can(const std::string& location, int frequency = 1, bool ignoreTimers = false, const std::string& prefix = "") {
        return wrapper->CanShowInterstitial(location, prefix, frequency, ignoreTimers);
    }

    std::shared_ptr<RecordingRulesWrapper> wrapper;
    std::vector<bool> answers;
};

TEST_F(AdWrapperTest, ASecondRegistrationUnderTheKeyIsRefusedAndTheFirstStays) {
    Engine::ScopedLogCapture log;
    EXPECT_EQ(AdWrapper::RegisterService<RecordingRulesWrapper>(RecordingRulesWrapper::Name), nullptr);
    EXPECT_TRUE(log->Contains("RECORDINGRULES is Attempting the register twice"));
    EXPECT_EQ(AdvertisementHelper::GetAdServiceFromName(RecordingRulesWrapper::Name)->Advertisement, wrapper);
    EXPECT_EQ(AdvertisementHelper::RegisteredServices().size(), 1u);
    EXPECT_TRUE(AdWrapper::IsInitialized<RecordingRulesWrapper>());
    EXPECT_EQ(Saves().Load("RECORDINGRULES_FirstLaunch", true), false) << "saved false at every start";

    auto other = AdWrapper::RegisterService<RecordingRulesWrapper>("OTHERRULES");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->IsFirstLaunch()) << "its own key was never saved";
    // Without a server response this call leaves the wrapper uninitialised, so the test calls it
    // again once the response is in.
    other->Initialize();
    EXPECT_FALSE(other->Initialized()) << "not before the server answered";
    other->OnResponseReceivedFromServer(other->configuration.get());
    other->Initialize();
    EXPECT_TRUE(other->Initialized());
}

TEST_F(AdWrapperTest, TheFirstLaunchRefusesEveryLocationButAHubButtonOne) {
    wrapper->configuration->InterstitialsFirstRun = false;
    wrapper->SetFirstLaunch(true);
    wrapper->AddEntry("Payoff", "p", "Video");
    wrapper->AddEntry("MainMenuHubButton", "h", "HubButton");
    EXPECT_EQ(Can("Payoff"), F(R::FIRST_LAUNCH_CHECK_FAILED));
    EXPECT_EQ(Can("MainMenuHubButton"), F(R::SUCCESS));
    wrapper->configuration->InterstitialsFirstRun = true;
    EXPECT_EQ(Can("Payoff"), F(R::SUCCESS));
}

TEST_F(AdWrapperTest, IgnoringTimersSkipsOnlyTheTimerRules) {
    auto& c = *wrapper->configuration;
    wrapper->AddEntry("Payoff", "p", "Video");
    // Ten minutes are added to the play time already recorded, so the rule fails whatever the
    // record holds.
    c.MinutesBeforeFirstAd = Tamsel::CrossPromo::PlayTimeTrackerEvents::CurrentRecord().TotalPlaytime + 10;
    c.SecondsBeforeFirstAdForSession = 600;
    wrapper->SetInitializationTime(AdUtils::GetUnixTimestamp());
    EXPECT_EQ(Can("Payoff"),
              F(R::SHOW_MINUTES_BEFORE_FIRST_AD_FAILED) | F(R::SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED));
    EXPECT_EQ(Can("Payoff", 1, true), F(R::SUCCESS));

    // The two timer rules above still stand unmet. Three other rules are now broken as well, and
    // only those three may show up in the result.
    c.Enabled = false;
    c.InterstitialsFirstRun = false;
    wrapper->SetFirstLaunch(true);
    Offline();
    EXPECT_EQ(Can("Payoff", 1, true),
              F(R::ADVERTISEMENT_DISABLED) | F(R::INTERNET_UNREACHABLE) | F(R::FIRST_LAUNCH_CHECK_FAILED));
}

TEST_F(AdWrapperTest, TheFrequencyCheckPassesMultiplesOfTheEntrysFrequency) {
    struct Case {
        int frequency, attempt;
        bool passes;
    };
    // Passing means a remainder of zero: attempt 4 leaves 1 against frequency 3 and fails, while 6
    // leaves 0. Frequency 0 is a case of its own that refuses even attempt 0, since a remainder by
    // zero is undefined; -1 passes as 1 does.
    for (const Case c : {Case{0, 0, false}, Case{0, 3, false}, Case{3, 0, true}, Case{3, 3, true}, Case{3, 4, false},
                         Case{3, 6, true}, Case{3, 9, true}, Case{1, 5, true}, Case{-1, 7, true}}) {
        AdConfig::AdEntry entry = AdConfig::AdEntry::Empty();
        entry.PaidFrequency = c.frequency;
        EXPECT_EQ(wrapper->FrequencyCheck(entry, c.attempt, "Payoff"), c.passes)
            << "frequency " << c.frequency << ", attempt " << c.attempt;
    }
    wrapper->AddEntry("Payoff", "p", "Video").PaidFrequency = 3;
    EXPECT_EQ(Can("Payoff", 4), F(R::FREQUENCY_CHECK_FAILED));
    EXPECT_EQ(Can("Payoff", 6), F(R::SUCCESS));
}

TEST_F(AdWrapperTest, EntriesOfEqualPriorityKeepTheirOrder) {
    wrapper->AddEntry("Payoff", "a", "Video", 2);
    wrapper->AddEntry("Payoff", "b", "Video", 1);
    wrapper->AddEntry("Payoff", "c", "Video", 2);
    wrapper->AddEntry("Payoff", "d", "Video", 1);
    wrapper->configuration->PreloadRequired = true;
    // Four scripted failures make the wrapper go through all the entries, so the log shows the
    // full order. Lower priority numbers come first, and ties keep the order of adding: b and d
    // (1), then a and c (2). An unstable sort could swap either pair.
    wrapper->log->answers = {AdTesting::eAnswer::ShowFailure, AdTesting::eAnswer::ShowFailure,
                             AdTesting::eAnswer::ShowFailure, AdTesting::eAnswer::ShowFailure};
    wrapper->ShowInterstitial("Payoff", "", 0.0f, 1, Answer(), false);
    RunUntilAnswered(1, 80);
    std::vector<std::string> order;
    for (const auto& entry : wrapper->log->shown) order.push_back(entry.Id.value_or(""));
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdWrapperTest, IgnoreTimeLocationsGetNoTimerWhileOthersWaitTheirInterval) {
    auto& c = *wrapper->configuration;
    c.IgnoreTimeLocations = {"Free"};
    c.PreloadRequired = true;
    wrapper->AddEntry("Free", "f", "Video").SecondsBetweenInterstitials = 60;
    wrapper->AddEntry("Timed", "t", "Video").SecondsBetweenInterstitials = 60;
    // No frame runs between these requests and the checks, so a timer must be set by the request
    // itself and not when the ad ends.
    wrapper->ShowAd("Free", 0.0f, Answer());
    wrapper->ShowAd("Timed", 0.0f, Answer());
    EXPECT_FALSE(wrapper->LocationTimers().contains("Free"));
    EXPECT_TRUE(wrapper->LocationTimers().contains("Timed")) << "set when the show is asked";
    EXPECT_EQ(Can("Timed"), F(R::AD_TIMER_FAILED));
    EXPECT_EQ(Can("Free"), F(R::SUCCESS));
    wrapper->SetLocationTimer("Timed", AdUtils::GetUnixTimestamp() - 61);
    EXPECT_EQ(Can("Timed"), F(R::SUCCESS));
}

TEST_F(AdWrapperTest, TheDailyCapOfRewardedAdsResetsOnlyAtARewardUpdateADayLater) {
    auto& entry = wrapper->AddEntry("Reward", "r", "Reward");
    entry.MaxAdsPerDay = 2;
    // As a number this is 1773144007, whose nearest float is 1773144064. A start saved through a
    // float would be 57 seconds off.
    const DateTime start(2026, 3, 10, 12, 0, 7, 0, Tamsel::Platform::eDateTimeKind::Utc);
    SetToday(start);
    wrapper->UpdateMaxAdsTimeStamp(AdConfig::AdType::Reward);
    const std::string startText = Saves().Load("FirstShownDailyAd", "");
    EXPECT_EQ(startText, std::to_string(AdUtils::GetValidatedUnixTimestamp())) << "whole seconds, not a float";
    Saves().Save("AdsShownTodayCount", 2);
    EXPECT_EQ(Can("Reward"), F(R::MAX_ADS_SHOWN_TODAY));

    SetToday(start + TimeSpan::FromHours(23.9));
    wrapper->UpdateMaxAdsTimeStamp(AdConfig::AdType::Reward);
    // Now more than a day has passed, but a video update does not reset the count and neither does
    // the check; the reward update further down does, and moves the start to the present.
    SetToday(start + TimeSpan::FromHours(25));
    wrapper->UpdateMaxAdsTimeStamp(AdConfig::AdType::Video);
    EXPECT_EQ(Can("Reward"), F(R::MAX_ADS_SHOWN_TODAY)) << "the rules never reset the count";
    EXPECT_EQ(Saves().Load("FirstShownDailyAd", ""), startText);

    wrapper->UpdateMaxAdsTimeStamp(AdConfig::AdType::Reward);
    EXPECT_EQ(Saves().Load("AdsShownTodayCount", -1), 0);
    EXPECT_EQ(Saves().Load("FirstShownDailyAd", ""), std::to_string(AdUtils::GetValidatedUnixTimestamp()));
    EXPECT_EQ(Can("Reward"), F(R::SUCCESS));
}

TEST_F(AdWrapperTest, AnOlderFloatWindowStartStillReads) {
    const DateTime start(2026, 3, 10, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc);
    SetToday(start + TimeSpan::FromHours(30));
    // Rounding to a float moves the start by 64 seconds at most, which cannot matter here: 30
    // hours are 108000 seconds, well over a day's 86400.
    Saves().Save("FirstShownDailyAd", static_cast<float>(AdUtils::GetValidatedUnixTimestamp() - 30 * 3600));
    Saves().Save("AdsShownTodayCount", 1);
    wrapper->UpdateMaxAdsTimeStamp(AdConfig::AdType::Reward);
    EXPECT_EQ(Saves().Load("AdsShownTodayCount", -1), 0) << "the float start is a day and more ago";
    EXPECT_EQ(Saves().Load("FirstShownDailyAd", ""), std::to_string(AdUtils::GetValidatedUnixTimestamp()));
}

TEST_F(AdWrapperTest, ARefusalReportsEveryServiceFlagAndOneLocationFlag) {
    auto& c = *wrapper->configuration;
    c.Enabled = false;
    auto& entry = wrapper->AddEntry("Payoff", "p", "Video");
    // The first request below asks for Garage, so the prefix rule refuses before the frequency of
    // 0 is looked at.
    entry.LocationPrefix = "Race";
    entry.PaidFrequency = 0;
    Offline();
    EXPECT_EQ(Can("Payoff", 1, false, "Garage"),
              F(R::ADVERTISEMENT_DISABLED) | F(R::INTERNET_UNREACHABLE) | F(R::LOCATION_PREFIX_UNDEFINED))
        << "the frequency would refuse too, but the location rules stop at the first";
    EXPECT_EQ(Can("Nowhere"),
              F(R::ADVERTISEMENT_DISABLED) | F(R::INTERNET_UNREACHABLE) | F(R::NO_ADS_IN_LOCATION_ENABLED));

    Engine::ScopedLogCapture log;
    wrapper->ShowInterstitial("Payoff", "Garage", 0.0f, 1, Answer(), false);
    // No frame has run: a refusal is answered inside the call.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(
        log->Contains("RECORDINGRULES : \nDisabled\nInternet not Reachable\nLocation Payoff exists but does "
                      "not have the Location Prefix Garage defined"));
    EXPECT_EQ(Property("AD_INTERSTITIAL_ELIGIBLE"), "True");
    EXPECT_TRUE(wrapper->log->calls.empty()) << "no handler for a refusal";
}

TEST_F(AdWrapperTest, AnEntryOfNoKnownTypeIsRefusedAndSkippedByTheLoadStatus) {
    wrapper->AddEntry("Payoff", "x", "Popup");
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Can("Payoff"), F(R::NO_ADS_IN_LOCATION_ENABLED));
    EXPECT_TRUE(log->Contains("has an unknown ad type Popup"));
    wrapper->loaded = false;
    // With no entry of a known type there is nothing to report on, hence no value rather than
    // false.
    EXPECT_EQ(wrapper->CheckAdLoadStatus(wrapper->EntriesForLocation("Payoff")), std::nullopt);
    wrapper->AddEntry("Payoff", "v", "Video");
    EXPECT_EQ(wrapper->CheckAdLoadStatus(wrapper->EntriesForLocation("Payoff")), false);
    // Passes although nothing is loaded: the rules do not ask about loading, and one entry of a
    // known type is enough.
    EXPECT_EQ(Can("Payoff"), F(R::SUCCESS));
}

TEST_F(AdWrapperTest, AShowWithNoCachedAdIsLoggedAndAnsweredFalse) {
    // With preloading required, a show does not load a missing ad on demand, so two unloaded
    // entries leave nothing to play.
    wrapper->configuration->PreloadRequired = true;
    wrapper->AddEntry("Payoff", "a", "Video");
    wrapper->AddEntry("Payoff", "b", "Interstitial");
    wrapper->loaded = false;
    wrapper->ShowInterstitial("Payoff", "", 0.0f, 1, Answer(), false);
    EXPECT_EQ(answers, std::vector<bool>{false});
    const auto events = Events("ADDISPLAYREQUEST");
    ASSERT_EQ(events.size(), 2u) << "one per entry";
    for (const auto& record : events) {
        const std::string* code = const_cast<Tamsel::Analytics::EventParameters&>(record.Parameters).Find("error_code");
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, "NO_AD_CACHED");
    }
    EXPECT_EQ(wrapper->handlersCreated, 0);
}

TEST_F(AdWrapperTest, EachRequestGetsAFreshHandlerAndAShowWithoutPreloadCachesFirst) {
    // Without the preload requirement a show loads its ad first and needs a handler for each step,
    // so two shows come to four handlers.
    wrapper->configuration->PreloadRequired = false;
    wrapper->AddEntry("Payoff", "a", "Video");
    wrapper->ShowInterstitial("Payoff", "", 0.0f, 1, Answer(), false);
    RunUntilAnswered();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(wrapper->log->calls, (std::vector<std::string>{"Load:Video:a", "Show:Payoff:a"}));
    EXPECT_EQ(wrapper->handlersCreated, 2) << "one to cache, one to show";
    wrapper->ShowAd("Payoff", 3.0f, Answer());
    RunUntilAnswered(2);
    EXPECT_EQ(wrapper->handlersCreated, 4);
    EXPECT_EQ(wrapper->RewardInfo().Amount, 3.0f);
}

TEST_F(AdWrapperTest, AServicePreloadTakesEntriesOfOneIdAndTwoTypesApart) {
    // The three entries share an id; only the type tells the first two apart.
    wrapper->AddEntry("Payoff", "same", "Video");
    wrapper->AddEntry("MainMenu", "same", "Interstitial");
    wrapper->AddEntry("Pause", "same", "Video");
    wrapper->PreloadService(Answer());
    RunUntilAnswered();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(wrapper->log->calls, (std::vector<std::string>{"Load:Video:same"}))
        << "the preload stops at its first success";
    answers.clear();
    wrapper->log->calls.clear();
    // Two failures are scripted for three entries. The third has the id and type of the first, so
    // it is not tried again and the request ends in false.
    wrapper->log->answers = {AdTesting::eAnswer::CacheFailure, AdTesting::eAnswer::CacheFailure};
    wrapper->PreloadService(Answer());
    RunUntilAnswered(1, 80);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(wrapper->log->calls, (std::vector<std::string>{"Load:Video:same", "Load:Interstitial:same"}))
        << "the third repeats the first's id and type";

    wrapper->loaded = true;
    answers.clear();
    wrapper->PreloadService(Answer());
    EXPECT_EQ(answers, std::vector<bool>{true}) << "everything loaded: answered at once";
}

TEST_F(AdWrapperTest, TheCacheMapKeepsOneStatusPerEntryAndARefreshFillsIt) {
    wrapper->AddEntry("Payoff", "a", "Video");
    wrapper->AddEntry("MainMenu", "a", "Video");
    wrapper->AddEntry("Pause", "b", "Reward");
    // An exact copy of the last entry: four locations then give three mapped entries. The two `a`
    // entries differ in location and both stay for now.
    wrapper->configuration->Locations.push_back(wrapper->configuration->Locations.back());
    wrapper->LoadAdIdsForCache();
    ASSERT_EQ(wrapper->CacheMap().size(), 3u) << "the entry equal to one mapped is not added again";
    AdvertisementHelper::GetAdServiceFromName(RecordingRulesWrapper::Name)->Listener->RefreshRequested = true;
    // The answers are used up in map order, so the first remaining entry fails and the second
    // succeeds.
    wrapper->log->answers = {AdTesting::eAnswer::CacheFailure, AdTesting::eAnswer::CacheSuccess};
    wrapper->RefreshCache();
    // RefreshCache is given no callback, so the test runs a fixed number of frames.
    for (int i = 0; i < 40; ++i) Frame();
    // The refresh compares id and type only, so the two `a` entries, kept apart by location until
    // now, become one.
    ASSERT_EQ(wrapper->CacheMap().size(), 2u) << "a second entry of one id and type leaves the map";
    EXPECT_EQ(wrapper->CacheMap()[0].second, AdWrapper::eCacheStatus::FAILED);
    EXPECT_EQ(wrapper->CacheMap()[1].second, AdWrapper::eCacheStatus::SUCCESS);
}

}  // namespace
