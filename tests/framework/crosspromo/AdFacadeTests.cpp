// The ad facade over a real screen flow and the recording provider: the
// queue handled one request at a time, preload before show, the service
// orders, the checks before a show, the events of each ending, the
// time-outs, the served locations, the attempt counters, the country reset,
// the warning and age decisions, and the timed ad.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerClientLocale.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/ads/AdService.h"
#include "framework/crosspromo/ads/AdStatusListener.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementHelperConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementStatusHandler.h"
#include "framework/crosspromo/ads/TimedAdService.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"
#include "tests/support/RecordingAdProvider.h"

namespace {

using namespace Tamsel::Advertisement;
using AdTesting::eAnswer;
using AdTesting::RecordingAdWrapper;

// Sends requests through the static ad facade while scripted providers answer from a queue in one
// shared log. Two records tell what happened: the log holds the calls that reached the providers,
// and the events list holds what the facade announced. A request may start inside the call or wait
// in the queue, so tests usually run frames until the facade is idle before they compare. Shows
// also need a current view, so StartFlow comes before any show that is meant to succeed.
class AdFacadeTest : public FlowTesting::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Tamsel::Saving::SaveManager::Instance();
        // Two views joined by an action, so that a show can be asked for in one view and come up
        // for its turn in the other.
        WriteFlow(R"(<flow><view key="MENU" name="Menu"><action key="TO_SHOP" view="SHOP"/></view>
                     <view key="SHOP" name="Shop"/></flow>)");
        AddViewScene("Menu");
        AddViewScene("Shop");
        Subscribe();
    }

    /// Providers registered and configured in this order, each with one
    /// entry per location below.
    std::vector<std::shared_ptr<RecordingAdWrapper>> Providers(std::vector<std::string> names) {
        std::vector<std::shared_ptr<RecordingAdWrapper>> wrappers;
        auto& configuration = AdvertisementHelper::Configuration();
        configuration.Enabled = true;
        // The order of this list is the order in which services are tried, so the order of names
        // passed in matters to the callers.
        configuration.AdServices = names;
        for (const std::string& name : names) {
            auto wrapper = RecordingAdWrapper::Register(name);
            // All providers write to one log and take their answers from it, which keeps the order
            // of calls across providers. The log is handed over here, so a test that replaces it
            // must do so before calling this method.
            wrapper->log = sharedLog;
            // Drops the entry a configuration starts with, so the ads on offer are exactly those
            // added in the loop below.
            wrapper->configuration->Locations.clear();
            wrapper->configuration->AdHandlerWaitTime = 2;
            // The ad's name joins provider and location, as in "A-MainMenu", so a recorded call
            // shows which provider was asked.
            for (const char* location : {"MainMenu", "Payoff", "TimedAd", "RaceCompleted"})
                wrapper->AddEntry(location, name + "-" + location, "Video");
            wrappers.push_back(wrapper);
        }
        return wrappers;
    }
    // Success or Failure tells how a show ended, and Result follows either one, so a finished show
    // leaves two events.
    void Subscribe() {
        AdvertisementHelper::OnAdSuccess().Add(Tamsel::Delegate<void()>(this, [this] { events.push_back("Success"); }));
        AdvertisementHelper::OnAdFailure().Add(Tamsel::Delegate<void()>(
            this, [this] { events.push_back("Failure"); }, 1));
        AdvertisementHelper::OnAdResult().Add(Tamsel::Delegate<void()>(
            this, [this] { events.push_back("Result"); }, 2));
        // Whether a show is under way is noted at the moment the result is raised, since it could
        // not be told afterwards. "Preload:true:RaceCompleted:showing" thus means that the show
        // had already started.
        AdvertisementHelper::OnPreloadResult().Add(
            Tamsel::Delegate<void(bool, std::string)>(this, [this](bool success, std::string location) {
                events.push_back(std::string("Preload:") + (success ? "true:" : "false:") + location +
                                 (AdvertisementHelper::IsAttemptingToShowAd() ? ":showing" : ""));
            }));
    }
    /// Frames until the facade is idle and nothing waits (at most `limit`).
    void RunUntilIdleAds(int limit = 60) {
        // Both conditions are needed: between two requests there may be no service in hand while
        // the queue still holds one. The limit ends the wait for a request that never finishes, so
        // the caller must check the outcome itself.
        for (int i = 0; i < limit && (AdvertisementHelper::CurrentProcessingAdService() || AdRequestQueue::Count() > 0);
             ++i)
            Frame();
        Frame();
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test. "Show" finds both "ShowInterstitial:..." and "Show:...", while "Show:" leaves the
    // former out.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> calls;
        for (const auto& call : sharedLog->calls)
            if (call.rfind(prefix, 0) == 0) calls.push_back(call);
        return calls;
    }

    std::shared_ptr<AdTesting::RecordingLog> sharedLog = std::make_shared<AdTesting::RecordingLog>();
    std::vector<std::string> events;
};

TEST_F(AdFacadeTest, AShowWaitsBehindACachingPreloadAndStartsBeforeThePreloadResult) {
    Providers({"RECORDINGADPROVIDER"});
    StartFlow("MENU");
    Engine::ScopedLogCapture log;
    AdvertisementHelper::PreloadAdvertisement("RaceCompleted", false);
    // Asked for in the same frame as the preload, so the service is still busy and the show has to
    // queue.
    AdvertisementHelper::ShowAdvertisement("RaceCompleted", 0.0f, "", false);
    EXPECT_FALSE(AdvertisementHelper::IsAttemptingToShowAd()) << "the show waits in the queue";
    EXPECT_TRUE(log->Contains("AdvertisementHelper is busy processing ad service : RECORDINGADPROVIDER"));
    RunUntilIdleAds();
    // The waiting show is started before the preload's result is announced, which is why that
    // event carries ":showing" although it comes first in the list.
    EXPECT_EQ(events, (std::vector<std::string>{"Preload:true:RaceCompleted:showing", "Success", "Result"}));
    EXPECT_EQ(Calls("Show"), (std::vector<std::string>{"ShowInterstitial:RaceCompleted:1",
                                                       "Show:RaceCompleted:RECORDINGADPROVIDER-RaceCompleted"}));
    EXPECT_EQ(AdvertisementHelper::LastServedService(), "RECORDINGADPROVIDER");
    // The service is also written to the saves, not just held in memory.
    EXPECT_EQ(Tamsel::Saving::SaveManager::Instance()->Load("LAST_SUCCESSFUL_SERVICE", ""), "RECORDINGADPROVIDER");
    EXPECT_FALSE(AdvertisementHelper::IsAttemptingToShowAd());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u) << "only the busy line";
}

TEST_F(AdFacadeTest, AShowFailsWhenItsViewIsNoLongerCurrentOrThereIsNone) {
    Providers({"RECORDINGADPROVIDER"});
    // There is no flow yet, so the request fails inside the call and no frame is needed before the
    // check.
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0.0f, "", false);
    EXPECT_EQ(events, (std::vector<std::string>{"Failure", "Result"})) << "no current view";

    events.clear();
    StartFlow("MENU");
    // A provider that never answers keeps the preload in hand until its time-out, which leaves
    // time to change the view while the show waits.
    sharedLog->answers = {eAnswer::Silence};
    AdvertisementHelper::PreloadAdvertisement("Payoff", false);
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0.0f, "", false);
    // The show was requested in MENU; by the time it is taken from the queue the current view is
    // SHOP, and that mismatch is what fails it.
    ASSERT_TRUE(Flow().TriggerAction("TO_SHOP"));
    RunUntilIdle();
    Engine::ScopedLogCapture log;
    // The wait has to outlast the preload's time-out, so the limit is raised well above the usual
    // 60 frames.
    RunUntilIdleAds(400);
    EXPECT_TRUE(log->Contains("The request view is different from the current view"));
    EXPECT_EQ(events, (std::vector<std::string>{"Failure", "Result", "Preload:false:Payoff"}))
        << "the silent preload ended by its time-out; the stale show, taken from the queue as the preload "
           "finished, failed before the preload's result was raised";
    // The view is checked before a provider is asked, so the failed show leaves no call in the
    // log.
    EXPECT_TRUE(Calls("ShowInterstitial").empty());
}

TEST_F(AdFacadeTest, TwoShowsInARowRunOneAfterTheOther) {
    auto wrappers = Providers({"RECORDINGADPROVIDER"});
    StartFlow("MENU");
    // One answer for each show, used up in order. An ad that is dismissed counts as a success.
    sharedLog->answers = {eAnswer::Dismissed, eAnswer::Dismissed};
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0.0f, "", false);
    AdvertisementHelper::ShowAdvertisement("Payoff", 0.0f, "", false);
    // The first show starts within its own call, so its location is already set while the second
    // one waits.
    EXPECT_EQ(AdvertisementHelper::LocationBeingShown(), "MainMenu");
    RunUntilIdleAds();
    EXPECT_EQ(events, (std::vector<std::string>{"Success", "Result", "Success", "Result"}));
    EXPECT_EQ(Calls("ShowInterstitial"),
              (std::vector<std::string>{"ShowInterstitial:MainMenu:1", "ShowInterstitial:Payoff:1"}));
}

TEST_F(AdFacadeTest, AFailedPreloadIsReportedOnlyWhenItsLastServiceFailedAndNoShowTookTheQueue) {
    struct Case {
        std::vector<std::string> services;
        bool reported;
    };
    // With two services the first failure is not the last service's, and the waiting show goes
    // ahead, so no preload result is raised. With one service that first failure is also the last,
    // so it is reported even though a show is waiting.
    for (const Case& c : {Case{{"FIRSTPROVIDER", "SECONDPROVIDER"}, false}, Case{{"FIRSTPROVIDER"}, true}}) {
        SCOPED_TRACE(c.services.size());
        // Resets the fixture by hand so that each case starts afresh. The calls stay balanced,
        // because GoogleTest's own SetUp came before the first TearDown and its own TearDown
        // follows the last SetUp.
        TearDown();
        SetUp();
        // SetUp does not reset these two members. The new log must also exist before Providers
        // hands it to the wrappers.
        events.clear();
        sharedLog = std::make_shared<AdTesting::RecordingLog>();
        Providers(c.services);
        StartFlow("MENU");
        sharedLog->answers.assign(c.services.size(), eAnswer::CacheFailure);
        AdvertisementHelper::PreloadAdvertisement("Payoff", false);
        AdvertisementHelper::ShowAdvertisement("MainMenu", 0.0f, "", false);
        RunUntilIdleAds();
        // Both spellings are counted, because the point is whether a result was raised, not
        // whether a show was running at that moment.
        EXPECT_EQ(Count("Preload:false:Payoff:showing") + Count("Preload:false:Payoff"), c.reported ? 1 : 0);
        EXPECT_EQ(Count("Result"), 1);
    }
}

TEST_F(AdFacadeTest, ACycleRotatesByTheSavedIndexAndPassesTheLastSuccessfulService) {
    // Saved before Initialize, which picks up the index from the saves.
    Tamsel::Saving::SaveManager::Instance()->Save("ADVERTISEMENT_INDEX", 4);
    AdvertisementHelper::Initialize();
    auto wrappers = Providers({"A", "B", "C"});
    AdvertisementHelper::Configuration().PriorityTypeName = "CYCLE";
    AdvertisementHelper::GetAdServiceFromName("B")->Listener->DidSucceedLastAttempt = true;
    StartFlow("MENU");
    // Three failures, one for each service, so the facade has to go through the whole order and
    // the log shows it complete.
    sharedLog->answers = {eAnswer::ShowFailure, eAnswer::ShowFailure, eAnswer::ShowFailure};
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0.0f, "", false);
    RunUntilIdleAds();
    // 4 modulo 3 services is 1, so A, B, C turns into B, C, A. Moving B to the end then gives C,
    // A, B.
    EXPECT_EQ(Calls("Show:"), (std::vector<std::string>{"Show:MainMenu:C-MainMenu", "Show:MainMenu:A-MainMenu",
                                                        "Show:MainMenu:B-MainMenu"}))
        << "rotated by 4 (one), then B, the last success, moved to the end";
    // Failures of single services are not announced; the one Failure comes when the last service
    // has failed too.
    EXPECT_EQ(events, (std::vector<std::string>{"Failure", "Result"}));
    AdvertisementHelper::MoveToNextService();
    EXPECT_EQ(AdvertisementHelper::GetAdServiceIndex(), 0) << "4 + 1 is past the count: back to 0";
}

TEST_F(AdFacadeTest, ServicesAreFoundByExactNameExceptWhenPreloadingByName) {
    Providers({"CROSSPROMO"});
    bool answered = false;
    // The name differs from the registered one in case but still finds the service. The answer
    // arrives within the call, so it can be checked without running a frame.
    AdvertisementHelper::PreloadService("crossPromo", [&](bool success) { answered = success; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(AdvertisementHelper::GetAdServiceFromName("crossPromo"), nullptr);
    // A name that is already registered cannot be registered again.
    EXPECT_FALSE(AdvertisementHelper::CanRegisterService("CROSSPROMO"));
    EXPECT_TRUE(AdvertisementHelper::IsUsing3rdPartySDK());
}

TEST_F(AdFacadeTest, ARewardPreloadSkipsProvidersThatAreNoAdsSdkAndStopsAfterAFailedRewardedShow) {
    auto wrappers = Providers({"HUBLIKE", "RECORDINGADPROVIDER"});
    // The provider that is no ads SDK comes first, so a preload that did not skip it would show up
    // in the log under its name.
    wrappers[0]->adsSdk = false;
    std::vector<std::string> rewards;
    AdvertisementHelper::OnRewardPreloadResult().Add(Tamsel::Delegate<void(bool, std::string)>(
        &rewards,
        [&](bool success, std::string location) { rewards.push_back((success ? "true:" : "false:") + location); }));
    AdvertisementHelper::PreloadRewardAdvertisement("Payoff", false);
    RunUntilIdleAds();
    EXPECT_EQ(Calls("PreloadAdvertisement"), std::vector<std::string>{"PreloadAdvertisement:Payoff"});
    EXPECT_EQ(sharedLog->loaded.front().Id, "RECORDINGADPROVIDER-Payoff");
    EXPECT_EQ(rewards, std::vector<std::string>{"true:Payoff"});
    // Looking up by type gives the first provider of that type in the order, and being skipped for
    // rewards does not matter to it.
    EXPECT_EQ(AdvertisementHelper::GetAdWrapper<AdTesting::RecordingAdWrapper>(), wrappers[0]);

    // From here a reward preload is answered with false without asking a provider, so the number
    // of recorded preload calls stays at 1.
    AdvertisementHelper::SetRewardedAdFailedToShow(true);
    Engine::ScopedLogCapture log;
    AdvertisementHelper::PreloadRewardAdvertisement("Payoff", false);
    RunUntilIdleAds();
    EXPECT_TRUE(log->Contains("Rewarded ad failed once already. Can't cache any more rewards this session"));
    EXPECT_EQ(rewards.back(), "false:Payoff");
    EXPECT_EQ(Calls("PreloadAdvertisement").size(), 1u);

    for (const auto& wrapper : wrappers) wrapper->refusal = 1;
    AdvertisementHelper::PreloadAdvertisement("Payoff", false);
    // No frames run between the request and this check: with both providers refusing, the result
    // is raised inside the call.
    EXPECT_EQ(events.back(), "Preload:false:Payoff") << "no provider may show: answered at once";
}

TEST_F(AdFacadeTest, ServedLocationsPutTheLatestFirst) {
    Providers({"RECORDINGADPROVIDER"});
    StartFlow("MENU");
    // MainMenu is shown twice to see its older entry move instead of being doubled. The list goes
    // from DEFAULT to MainMenu, DEFAULT, then Payoff, MainMenu, DEFAULT, and ends as MainMenu,
    // Payoff, DEFAULT.
    for (const char* location : {"MainMenu", "Payoff", "MainMenu"})
        AdvertisementHelper::ShowAdvertisement(location, 0.0f, "", false);
    RunUntilIdleAds();
    const auto listener = AdvertisementHelper::GetAdServiceFromName("RECORDINGADPROVIDER")->Listener;
    EXPECT_EQ(listener->AdInfo().LocationsServed, (std::vector<std::string>{"MainMenu", "Payoff", "DEFAULT"}));
    EXPECT_EQ(listener->AdInfo().LastShownLocation, "MainMenu");
    EXPECT_TRUE(AdvertisementStatusHandler::DidShowAdAtLocation("Payoff", {"RECORDINGADPROVIDER"}));
    // The same location gives a different answer when the service that served it is not among the
    // names passed in.
    EXPECT_FALSE(AdvertisementStatusHandler::DidShowAdAtLocation("Payoff", {"OTHER"}));
    // The status carries no location; the listener takes it from the show in hand. Sent while
    // idle, it therefore puts an empty name at the front.
    listener->SendServiceStatus(AdvertisementServiceStatus::AdDisplayed);
    EXPECT_EQ(listener->AdInfo().LocationsServed.front(), "") << "no location being shown";
}

TEST_F(AdFacadeTest, ATimeOutReachesOnlyTheRequestInHandAndCallbacksMayRunTwice) {
    Providers({"RECORDINGADPROVIDER"});
    const auto listener = AdvertisementHelper::GetAdServiceFromName("RECORDINGADPROVIDER")->Listener;
    int heard = 0;
    const AdStatusListener::Callback callback(&heard, [&](AdStatusListener*) { ++heard; });
    // Registering does not filter out duplicates, so one status reaches the same callback twice.
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(callback);
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(callback);
    listener->StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType::AD_CACHING, 1.0f);
    Frames(120);
    EXPECT_EQ(heard, 0) << "idle: the time-out sends nothing";
    // A status sent directly does arrive, which proves that the silence above came from the
    // dropped time-out and not from a missing registration.
    listener->SendServiceStatus(AdvertisementServiceStatus::AdStatusCheck);
    EXPECT_EQ(heard, 2);
    // One call for each registration. The callback writes to a local variable by reference, so it
    // has to be gone from the listener before this test returns.
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(callback);
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(callback);
    EXPECT_EQ(listener->StatusReceivedCount(), 0u);
}

TEST_F(AdFacadeTest, AStaleTimeOutDoesNotFailTheShowInHand) {
    Providers({"SHOWING", "IDLE"});
    StartFlow("MENU");
    // A watch left running on a service that is not the one showing.
    AdvertisementHelper::GetAdServiceFromName("IDLE")->Listener->StartAdvertisementTimer(
        AdvertisementTimerTracker::eTimerType::AD_CACHING, 1.0f);
    // This answer puts the ad on screen and sends no ending, so the show stays in hand while the
    // other service's watch runs out.
    sharedLog->answers = {eAnswer::Displayed};
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0.0f, "", false);
    Frames(180);
    EXPECT_TRUE(AdvertisementHelper::IsAdBeingDisplayed()) << "the ad is still on screen";
    // Had the time-out been taken for the current show, a Failure and a Result would be listed
    // here.
    EXPECT_TRUE(events.empty()) << "the show has not ended";
}

TEST_F(AdFacadeTest, TheWarningCountsAttemptsOfTheLocationBeingShown) {
    auto& configuration = AdvertisementHelper::Configuration();
    configuration.AdvertisementWarningEnabled = true;
    configuration.AdvertisementWarningFrequency = 3;
    // A count of 0 is a multiple of the frequency 3, so the warning is due even before any
    // attempt.
    EXPECT_TRUE(AdvertisementHelper::ShouldShowAdvertisementWarning()) << "no location: a count of 0";
    configuration.AdvertisementWarningShowOnce = true;
    EXPECT_FALSE(AdvertisementHelper::ShouldShowAdvertisementWarning());
    configuration.AdvertisementWarningShowOnce = false;

    // A show in hand at "MainMenu" whose saved count is 2: the provider holds it on screen.
    auto& saves = *Tamsel::Saving::SaveManager::Instance();
    // Seeded with 1 because the show requested below adds one itself, which brings the saved count
    // to 2.
    saves.Save("AdAttempt.MainMenu", 1);
    Providers({"RECORDINGADPROVIDER"});
    configuration.AdvertisementWarningEnabled = true;
    configuration.AdvertisementWarningFrequency = 3;
    StartFlow("MENU");
    sharedLog->answers = {eAnswer::Displayed};
    AdvertisementHelper::ShowAdvertisement("MainMenu", 0.0f, "", false);
    Frame();
    EXPECT_TRUE(AdvertisementHelper::IsAdBeingDisplayed());
    EXPECT_EQ(saves.Load("AdAttempt.MainMenu", 0), 2) << "the show counted one";
    // Asking is not a plain query, because the call counts one more attempt. The first takes 2 to
    // 3, a multiple of the frequency, and the second takes 3 to 4, which is not. An extra call
    // anywhere would shift the answers.
    EXPECT_TRUE(AdvertisementHelper::ShouldShowAdvertisementWarning()) << "3";
    EXPECT_FALSE(AdvertisementHelper::ShouldShowAdvertisementWarning()) << "4";
    // The counters carry the "AdAttempt." prefix, which keeps them apart from other saves that
    // might use a location's name.
    EXPECT_FALSE(saves.ContainsKey("MainMenu")) << "counters never use the bare location as key";
}

TEST_F(AdFacadeTest, ACountryChangeClearsCountersAndAgeButAnUnknownCountryChangesNothing) {
    auto& saves = *Tamsel::Saving::SaveManager::Instance();
    // Set before Initialize so that the facade starts out in one known country and the later US is
    // a change.
    Tamsel::Configurations::DataServerClient::Locale().SetCountryCode("CA");
    AdvertisementHelper::Initialize();
    saves.Save("BIRTHYEAR", 1990);
    saves.Save("UNDERAGE", false);
    saves.Save("AdvertisementWarningFrequency", 3);
    // The counter is saved along with a list that names its location, so the saves agree with each
    // other before the reset.
    saves.Save("AdAttempt.Payoff", 5);
    saves.Save("AdAttempt:Locations", R"(["Payoff"])");
    EXPECT_FALSE(AdvertisementHelper::IsUnderage());

    // An unknown code must not count as a move, or the birth year would be lost whenever the
    // country could not be told.
    AdvertisementHelper::CheckCountryChange("XX");
    EXPECT_TRUE(saves.ContainsKey("BIRTHYEAR")) << "unknown code ignored";
    AdvertisementHelper::CheckCountryChange("US");
    for (const char* key : {"BIRTHYEAR", "UNDERAGE", "AdvertisementWarningFrequency", "AdAttempt.Payoff"})
        EXPECT_FALSE(saves.ContainsKey(key)) << key;
    EXPECT_EQ(saves.Load("_LastCountryInitialized", ""), "US");
    // The same question was answered false before the reset. With the birth year gone the facade
    // falls to the stricter answer until the age is known again.
    EXPECT_TRUE(AdvertisementHelper::IsUnderage()) << "no birth year: under age";

    Engine::ScopedLogCapture log;
    // The second Initialize within this test is turned away with a log line, so capturing has to
    // begin before it.
    AdvertisementHelper::Initialize();
    EXPECT_TRUE(log->Contains("Initialization request already made"));
}

TEST_F(AdFacadeTest, ATimedAdIsPreloadedEveryIntervalUntilAPreloadSucceeds) {
    Providers({"RECORDINGADPROVIDER"});
    AdvertisementHelper::Configuration().TimedAdInterval = 90;
    std::vector<std::string> ready;
    TimedAdService::TimedAdReady().Add(
        Tamsel::Delegate<void(std::string)>(&ready, [&](std::string location) { ready.push_back(location); }));
    // Only the first preload is scripted to fail. Once the answers run out the provider succeeds,
    // which is what ends the retries.
    sharedLog->answers = {eAnswer::CacheFailure};
    TimedAdService::RequestTimedAd();
    // 356 frames of 0.25 s make 89 s, one second short of the interval.
    Frames(356, 0.25f);
    EXPECT_TRUE(Calls("PreloadAdvertisement").empty()) << "not before 90 s";
    // Another 8 frames add 2 s and reach 91 s, just past the interval.
    Frames(8, 0.25f);
    RunUntilIdleAds();
    EXPECT_EQ(Calls("PreloadAdvertisement").size(), 1u) << "at 90 s";
    EXPECT_TRUE(ready.empty());
    // 368 frames add 92 s, which takes the total past 180 s and so into the second attempt, but
    // nowhere near a third.
    Frames(368, 0.25f);
    RunUntilIdleAds();
    EXPECT_EQ(Calls("PreloadAdvertisement").size(), 2u) << "the failed preload retried at 180 s";
    EXPECT_EQ(ready, std::vector<std::string>{"TimedAd"});
    ASSERT_NE(TimedAdService::Current(), nullptr);
    // The countdown starts over at about 180 s. Only a few of its 90 s have passed by now, so more
    // than 80 must be left.
    EXPECT_GT(TimedAdService::Current()->TimeRemaining(), 80.0f) << "a fresh countdown";

    Engine::ScopedLogCapture log;
    TimedAdService::CleanUpTimedAd();
    // The second call finds no timed ad to remove, yet it must neither fail nor stay silent.
    TimedAdService::CleanUpTimedAd();
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 2u) << "logged with and without a timed ad";
    // An interval of 0 turns timed ads off: the request creates no service at all, instead of one
    // that fires at once.
    AdvertisementHelper::Configuration().TimedAdInterval = 0;
    TimedAdService::RequestTimedAd();
    EXPECT_EQ(TimedAdService::Current(), nullptr);
}

}  // namespace
