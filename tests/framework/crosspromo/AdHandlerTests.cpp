// The ad handler driven by the recording provider: one entry per frame step,
// the status reactions, the failure telemetry, a refresh walking every entry,
// the reward, the audio it pauses and resumes, the clean-up timer, and the
// answer given when it is destroyed.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/crosspromo/ads/AdHandler.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"
#include "tests/support/RecordingAdProvider.h"

namespace {

using namespace Tamsel::Advertisement;
using AdTesting::eAnswer;

// Drives one ad handler frame by frame against a scripted provider. A test adds entries to a
// location, fills log->answers with what the provider will say, starts a request through the
// wrapper and then steps frames until the callback has written to answers. What the provider was
// asked to do is read back from log->loaded and log->shown, and what was reported from telemetry.
// The script has to be in place before the first frame step, and answers has to be empty before a
// second request in the same test.
class AdHandlerTest : public CrossPromoTesting::CrossPromoTest {
protected:
    void SetUp() override {
        CrossPromoTest::SetUp();
        wrapper = AdTesting::RecordingAdWrapper::Register();
        wrapper->configuration->Locations.clear();
    }
    // Appends instead of overwriting, so a request answered twice leaves two elements and fails a
    // comparison with a one-element vector.
    std::function<void(bool)> Answer() {
        return [this](bool success) { answers.push_back(success); };
    }
    /// Runs frames until the request is answered (at most `limit`).
    void RunUntilAnswered(int limit = 20) {
        // An answer left over from an earlier request stops this loop before its first frame.
        // Reaching the limit reports nothing here; the test's own check of answers does.
        for (int i = 0; i < limit && answers.empty(); ++i) Frame();
    }
    /// The shown ad is dismissed: the audio back, the show a success.
    void RecordingHandlerEnd() {
        // A failed assertion leaves only this helper, not the calling test, which goes on to its
        // own expectations.
        auto* handler = wrapper->CurrentHandler();
        ASSERT_NE(handler, nullptr);
        handler->UnPauseAudio();
        handler->AdShowSuccess(AdRewardInfo::RewardResult::None);
    }
    // Gives one element per recorded event, so comparing the result checks the number of events as
    // well as their codes. An event without the parameter gives an empty string instead of being
    // dropped.
    std::vector<std::string> ErrorCodes(const std::string& event) const {
        std::vector<std::string> codes;
        for (const auto& record : telemetry->EventsNamed(event)) {
            // The cast only allows the lookup on a const record; the parameters are read, not
            // changed.
            const std::string* code =
                const_cast<Tamsel::Analytics::EventParameters&>(record.Parameters).Find("error_code");
            codes.push_back(code ? *code : "");
        }
        return codes;
    }

    std::shared_ptr<AdTesting::RecordingAdWrapper> wrapper;
    std::vector<bool> answers;
};

TEST_F(AdHandlerTest, APreloadTriesOneEntryPerFrameAndStopsAtTheFirstSuccess) {
    for (const char* id : {"a", "b", "c"}) wrapper->AddEntry("Payoff", id, "Video");
    // Two answers for three entries: "a" fails, "b" succeeds, and nothing is scripted for "c"
    // because the walk should end before it.
    wrapper->log->answers = {eAnswer::CacheFailure, eAnswer::CacheSuccess};
    wrapper->PreloadAdvertisement("Payoff", "", 0, Answer());
    EXPECT_TRUE(wrapper->log->loaded.empty()) << "nothing before the first frame step";
    Frame();
    EXPECT_EQ(wrapper->log->loaded.size(), 1u);
    RunUntilAnswered();
    EXPECT_EQ(answers, std::vector<bool>{true});
    // An assertion rather than an expectation, because the next line indexes the second element.
    ASSERT_EQ(wrapper->log->loaded.size(), 2u) << "the third entry is never tried";
    EXPECT_EQ(wrapper->log->loaded[1].Id, "b");
    // Exactly one event: the failure of "a" is reported under this name and the success of "b"
    // adds nothing to it.
    EXPECT_EQ(ErrorCodes("ADCACHEREQUEST"), std::vector<std::string>{"AdCacheFailed"});
    EXPECT_EQ(wrapper->CachedAd().Id, "b");
    // The event name joins the location in capitals, the provider and the status, so "Payoff"
    // appears as PAYOFF.
    EXPECT_FALSE(telemetry->EventsNamed("ADCACHERESULT.PAYOFF.RECORDINGADPROVIDER.AdCacheFailed").empty());
}

TEST_F(AdHandlerTest, ARefreshWalksEveryEntryAndReportsEach) {
    for (const char* id : {"a", "b", "c"}) wrapper->AddEntry("Payoff", id, "Video");
    wrapper->log->answers = {eAnswer::CacheFailure, eAnswer::CacheSuccess, eAnswer::CacheSuccess};
    // The flag is set before the request starts. With it the success of "b" no longer ends the
    // walk, unlike in the preload test above.
    AdvertisementHelper::GetAdServiceFromName(AdTesting::RecordingAdWrapper::Name)->Listener->RefreshRequested = true;
    std::vector<std::pair<std::string, AdWrapper::eCacheStatus>> refreshed;
    wrapper->PreloadAdvertisement("Payoff", "", 0, Answer());
    // The handler exists once the preload has been requested but has loaded nothing until a frame
    // runs, so subscribing here misses no entry.
    wrapper->CurrentHandler()->CacheRefreshed.Add(
        [&](AdConfig::AdEntry entry, AdWrapper::eCacheStatus status) { refreshed.emplace_back(*entry.Id, status); });
    RunUntilAnswered();
    EXPECT_EQ(wrapper->log->loaded.size(), 3u);
    using S = AdWrapper::eCacheStatus;
    // Compares order and status together: the failure of "a" is reported too, and both later
    // successes follow in entry order.
    EXPECT_EQ(refreshed,
              (std::vector<std::pair<std::string, S>>{{"a", S::FAILED}, {"b", S::SUCCESS}, {"c", S::SUCCESS}}));
    EXPECT_FALSE(
        AdvertisementHelper::GetAdServiceFromName(AdTesting::RecordingAdWrapper::Name)->Listener->RefreshRequested)
        << "cleared when the handler cleans up";
}

TEST_F(AdHandlerTest, AFailedRewardedShowEndsTheRequestAtOnce) {
    wrapper->AddEntry("Reward", "r1", "Reward");
    wrapper->AddEntry("Reward", "r2", "Reward");
    // Only one answer is scripted although two entries exist; "r2" must stay untouched after "r1"
    // fails.
    wrapper->log->answers = {eAnswer::RewardFailed};
    wrapper->ShowAd("Reward", 5.0f, Answer());
    RunUntilAnswered();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(wrapper->log->shown.size(), 1u);
    EXPECT_EQ(ErrorCodes("ADFAILED"), std::vector<std::string>{"AdDisplayFailed"});

    // A failed interstitial show goes on to the next entry.
    answers.clear();
    // The answers were cleared just above; otherwise RunUntilAnswered would return without running
    // a frame for this second request.
    wrapper->AddEntry("Menu", "i1", "Interstitial");
    wrapper->AddEntry("Menu", "i2", "Interstitial");
    wrapper->log->answers = {eAnswer::ShowFailure, eAnswer::Dismissed};
    wrapper->ShowInterstitial("Menu", "", 0.0f, 0, Answer(), false);
    RunUntilAnswered();
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The log is shared by both halves of the test: one rewarded show plus the two interstitials
    // makes three.
    EXPECT_EQ(wrapper->log->shown.size(), 3u);
    EXPECT_EQ(telemetry->EventsNamed("ADDISPLAYREQUEST.INTERSTITIAL.MENU.RECORDINGADPROVIDER").size(), 2u);
    EXPECT_FALSE(telemetry->EventsNamed("ADIMPRESSION").empty());
}

TEST_F(AdHandlerTest, TheCleanUpTimerEndsAHangingRewardedAdAsRewarded) {
    wrapper->configuration->AdHandlerCleanupTimer = 2;
    wrapper->AddEntry("Reward", "r1", "Reward");
    // Displayed puts the ad on screen and sends no dismissal, so the request stays open until the
    // timer ends it.
    wrapper->log->answers = {eAnswer::Displayed};
    wrapper->ShowAd("Reward", 5.0f, Answer());
    Frame();
    ASSERT_NE(wrapper->CurrentHandler(), nullptr);
    // The capture has to exist before the timer starts, since the first expected line is written
    // by that call.
    Engine::ScopedLogCapture log;
    wrapper->CurrentHandler()->StartTimedCleanUp();
    EXPECT_TRUE(log->Contains("Starting cleanup timer as RECORDINGADPROVIDER handler is not cleared properly"));
    // Forty steps of 0.25 add up to 10, well past the configured timer of 2.
    Frames(40, 0.25f);
    RunUntilAnswered();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(log->Contains("Reward result : RewardSucces"));
}

TEST_F(AdHandlerTest, AnInterstitialPausesOnlyVoiceOversAndAVideoAlsoMusicAndSoundsExactlyUndone) {
    auto* audio = Tamsel::Audio::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    auto* voiceovers = Tamsel::Audio::Voiceovers::VoiceoverManager::Instance();
    struct Case {
        const char* type;
        bool musicPaused;
    };
    // The answers and locations are reset per case, so the only entry available has the type under
    // test and the previous answer cannot satisfy the checks.
    for (const Case c : {Case{"Interstitial", false}, Case{"Video", true}, Case{"HubButton", true}}) {
        answers.clear();
        wrapper->configuration->Locations.clear();
        wrapper->AddEntry("Payoff", "x", c.type);
        wrapper->log->answers = {eAnswer::Displayed};
        wrapper->ShowInterstitial("Payoff", "", 0.0f, 0, Answer(), false);
        Frame();
        EXPECT_TRUE(voiceovers->IsPaused()) << c.type;
        EXPECT_EQ(audio->MusicPaused, c.musicPaused) << c.type;
        RecordingHandlerEnd();
        EXPECT_FALSE(voiceovers->IsPaused()) << c.type;
        // For the interstitial this also shows that ending the ad leaves music as it was, since it
        // was not paused to begin with.
        EXPECT_FALSE(audio->MusicPaused) << c.type;
        RunUntilAnswered();
        EXPECT_EQ(answers, std::vector<bool>{true}) << c.type;
    }
}

TEST_F(AdHandlerTest, AHandlerWithoutItsServiceStillAnswersWhenDestroyed) {
    // The object is built by hand under a name that matches no registered service, which leaves
    // the handler without one.
    auto* object = Engine::GameObject::Create("NOSUCHSERVICEAdHandler");
    auto* handler = object->AddComponent<AdTesting::RecordingAdHandler>();
    EXPECT_FALSE(handler->HasService());
    handler->ManageAd({AdConfig::AdEntry::Empty()}, Answer(), false);
    Frames(2);
    EXPECT_TRUE(answers.empty()) << "no status ever arrives without a service";
    Engine::Object::Destroy(object);
    // The answer is checked one frame after the destroy call, so the destruction has had a frame
    // step to be carried out.
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "destroying it answers the request";
}

TEST_F(AdHandlerTest, ARequestWithoutEntriesEndsOnItsFirstFrame) {
    wrapper->PreloadAdvertisement("Nowhere", "", 0, Answer());
    // SetUp emptied the locations, so there is nothing to try. The second frame would expose a
    // repeated answer as a second element.
    Frames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
