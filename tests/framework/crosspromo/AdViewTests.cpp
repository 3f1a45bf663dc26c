// The ad views over a real screen flow: the warning view's message box and
// parental gate in the orders the facade's warning action gives, what it
// saves and when it quits; the older keypad gate's pass, failure and close;
// the intro ad view with ads off, a failed preload and an ad that stays on
// screen until it is dismissed.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/net/InternetReachability.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/timing/TimingPlayerLoop.h"
#include "framework/crosspromo/ads/AdvertisementAgeGate.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementHelperConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementIntroView.h"
#include "framework/crosspromo/ads/AdvertisementWarningView.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"
#include "tests/support/RecordingAdProvider.h"

namespace {

using namespace FlowTesting;
using namespace Tamsel::Advertisement;
using Tamsel::AgeGates::AgeGateBuilder;
using Tamsel::AgeGates::AgeGateChallengeResult;
using GateKeys = Tamsel::AgeGates::AgeGateView::FlowParameterKeys;
using DialogKeys = Tamsel::UI::Views::Dialogs::DialogPromptView::FlowParameterKeys;
using Tamsel::UI::Views::Dialogs::DialogCallback;

constexpr const char* kAdViewGraph = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_DIALOG_PROMPT" view="DIALOG_PROMPT" popup="true" queue="true"/>
  <action key="GO_TO_AGE_GATE" view="AGE_GATE" popup="true"/>
  <action key="GO_TO_MIXED_AUDIENCE_AGE_GATE" view="AGE_GATE" popup="true"/>
  <view key="AD_WARNING" name="AdWarning"><action key="GO_TO_MAIN_MENU" view="HOME"/></view>
  <view key="AD_GATE" name="AdGate"><action key="GO_TO_MAIN_MENU" view="HOME"/></view>
  <view key="AD_INTRO" name="AdIntro"><action key="GO_TO_MAIN_MENU" view="HOME"/></view>
  <view key="AGE_GATE" name="Gate"/>
  <view key="DIALOG_PROMPT" name="Dialog"/>
  <view key="HOME" name="Home"/>
</flow>)";

// Returns a copy, so a callback can still be called after its view has closed. A missing key fails
// the test without stopping it and yields a default value.
template <typename T>
T Get(const ParameterDictionary& parameters, std::string_view key) {
    const T* value = Tamsel::Flow::FindParameter<T>(parameters, key);
    EXPECT_NE(value, nullptr) << key;
    return value != nullptr ? *value : T{};
}

// Counts back from the current year, so the ages stay the same whenever the tests run: in 2030,
// YearsAgo(8) gives 2022. The ages used lie well away from the limit of 14, so a birthday still to
// come does not matter.
int YearsAgo(int years) { return Tamsel::Platform::DateTime::Now().Year() - years; }

class AdViewTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Tamsel::AgeGates::RegisterAgeGateTypes();
        Tamsel::Saving::SaveManager::Instance();
        // Fixes the reported connection, so the outcome does not depend on the network of the
        // machine running the tests.
        Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        WriteFlow(kAdViewGraph);
        Engine::SceneManager::RegisterSceneBuilder("AdWarning", [](Engine::Scene scene) {
            Engine::GameObject::Create("AdWarning", scene)->AddComponent<AdvertisementWarningView>();
        });
        Engine::SceneManager::RegisterSceneBuilder("AdIntro", [](Engine::Scene scene) {
            auto* view = Engine::GameObject::Create("AdIntro", scene)->AddComponent<AdvertisementIntroView>();
            // The view is built in code, so the action it triggers when it is done has to be
            // filled in here.
            view->_actionKey = "GO_TO_MAIN_MENU";
        });
        // These three are not under test; they only need to be reachable and to record what they
        // receive.
        for (const char* name : {"Gate", "Dialog", "Home"}) AddViewScene(name);
        AdvertisementWarningView::OnDidPassAdWarningView().Add(
            Tamsel::Delegate<void()>(this, [this] { ++passedWarning; }));
        auto& c = AdvertisementHelper::Configuration();
        c.AdvertisementWarningEnabled = true;
        c.AdvertisementWarningFrequency = 1;
        // With this limit the birth years used for ages 8 and 9 count as under age, and those for
        // 30 and 40 as adult.
        c.AdulthoodAge = 14;
    }

    // Gives an empty string while no view is open, so a comparison fails plainly instead of
    // following a null pointer.
    static std::string TopKey() { return Flow().CurrentView() ? Flow().CurrentView()->Key() : std::string(); }
    // Refers to the record of whichever view is on top now; callers copy it before they close that
    // view.
    static const ParameterDictionary& Loaded() { return Top()->Received["OnViewLoaded"]; }
    static Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }
    // The second round covers a transition that only begins in the frames after the first one has
    // finished.
    void Settle() {
        Frames(2);
        RunUntilIdle();
        Frames(2);
        RunUntilIdle();
    }
    void OpenWarning(eWarningViewAction action) {
        AdvertisementHelper::Configuration().WarningViewAction = action;
        StartFlow("AD_WARNING");
        Settle();
    }
    /// The player reads the message and taps its confirm button.
    void ConfirmMessage() {
        ASSERT_EQ(TopKey(), "DIALOG_PROMPT");
        // Copied because confirming closes the box, while its closed callback is still needed
        // afterwards.
        const ParameterDictionary parameters = Loaded();
        EXPECT_EQ(Get<std::string>(parameters, DialogKeys::Text::MESSAGE), "AGEGATE_DISABLE_ADS");
        EXPECT_EQ(Get<std::string>(parameters, DialogKeys::Text::YES_BUTTON), "CONFIRM_BUTTON_MSG");
        EXPECT_EQ(Get<int>(parameters, DialogKeys::Text::TEXT_SIZE_OVERRIDE), 32);
        Get<DialogCallback>(parameters, DialogKeys::Actions::CONFIRMED_ACTION)();
        RunUntilIdle();
        EXPECT_NE(TopKey(), "DIALOG_PROMPT") << "confirming closes the box";
        Get<DialogCallback>(parameters, DialogKeys::Actions::CLOSED_ACTION)();
        Settle();
    }
    /// The gate is answered; a birth year is recorded as the gate would.
    void AnswerGate(AgeGateChallengeResult result, std::optional<int> birthYear = std::nullopt) {
        ASSERT_EQ(TopKey(), "AGE_GATE");
        const ParameterDictionary parameters = Loaded();
        EXPECT_EQ(Get<int>(parameters, GateKeys::MAX_ATTEMPTS), 1);
        EXPECT_TRUE(Get<bool>(parameters, GateKeys::SAVE_BIRTHYEAR));
        // Saved before the gate reports its result, so the year can already be found when the
        // closed callback decides what comes next.
        if (birthYear) Saves().Save("BIRTHYEAR", *birthYear);
        // The popup is closed and the flow idle before the callback runs, so a view opened by the
        // callback does not meet a gate that is still closing.
        ASSERT_TRUE(Flow().TriggerAction("CLOSE"));
        RunUntilIdle();
        Get<AgeGateBuilder::ClosedAction>(parameters, GateKeys::Actions::CLOSED_ACTION)(result);
        Settle();
    }

    // Counts how often the warning view reports that it was passed; a second report for the same
    // visit would show up here.
    int passedWarning = 0;
};

TEST_F(AdViewTest, NoWarningDueMovesOnAtOnce) {
    // With the warning switched off, the action chosen on the next line must not open a dialog.
    AdvertisementHelper::Configuration().AdvertisementWarningEnabled = false;
    OpenWarning(eWarningViewAction::MESSAGE_BOX);
    EXPECT_EQ(TopKey(), "HOME");
    EXPECT_EQ(passedWarning, 1);
}

TEST_F(AdViewTest, AnAgeGateWithoutABirthYearOpensTheGateThenTheNextScene) {
    OpenWarning(eWarningViewAction::AGE_GATE);
    AnswerGate(AgeGateChallengeResult::Success, YearsAgo(30));
    EXPECT_EQ(TopKey(), "HOME");
    // The default is false, so reading true proves that the pass was saved.
    EXPECT_TRUE(Saves().Load("PASSED_ADVERTISEMENT_AGEGATE", false));
    EXPECT_EQ(passedWarning, 1) << "the gate's success and its close move on once";
}

TEST_F(AdViewTest, AnAgeGateWithAnUnderageBirthYearShowsTheMessageInstead) {
    // A saved year that makes the player 8, under the limit of 14, leaves nothing for the gate to
    // ask, so the message comes first and alone.
    Saves().Save("BIRTHYEAR", YearsAgo(8));
    OpenWarning(eWarningViewAction::AGE_GATE);
    ConfirmMessage();
    EXPECT_EQ(TopKey(), "HOME");
}

TEST_F(AdViewTest, TheMessageComesBeforeTheGateWhenNoBirthYearIsSaved) {
    OpenWarning(eWarningViewAction::MESSAGE_BOX_AGE_GATE);
    // The order of the two helpers is the check: each asserts that its own popup is on top before
    // it answers.
    ConfirmMessage();
    AnswerGate(AgeGateChallengeResult::Success, YearsAgo(40));
    EXPECT_EQ(TopKey(), "HOME");
}

TEST_F(AdViewTest, AfterTheGateAnAdultMovesOnAtOnce) {
    OpenWarning(eWarningViewAction::AGE_GATE_MESSAGE_BOX);
    // The year saved with this answer makes the player 30, so the message box half of the action
    // is skipped.
    AnswerGate(AgeGateChallengeResult::Success, YearsAgo(30));
    EXPECT_EQ(TopKey(), "HOME");
}

TEST_F(AdViewTest, AfterTheGateAnUnderagePlayerSeesTheMessage) {
    // Started before the flow opens, so lines from the whole visit are searched.
    Engine::ScopedLogCapture log;
    OpenWarning(eWarningViewAction::AGE_GATE_MESSAGE_BOX);
    AnswerGate(AgeGateChallengeResult::Success, YearsAgo(9));
    // The player counts as 9 against a limit of 14. The log may carry this outcome, but not the
    // year it came from.
    EXPECT_TRUE(log->Contains("under age: True"));
    EXPECT_FALSE(log->Contains(std::to_string(YearsAgo(9)))) << "the birth year stays out of the lines";
    ConfirmMessage();
    EXPECT_EQ(TopKey(), "HOME");
    EXPECT_EQ(passedWarning, 1);
}

TEST_F(AdViewTest, AFailedGateWithoutTheExitSettingMovesOn) {
    OpenWarning(eWarningViewAction::AGE_GATE);
    AnswerGate(AgeGateChallengeResult::Failed);
    EXPECT_EQ(TopKey(), "HOME");
    // The default is true here, so false can only come from a saved failure and not from a missing
    // entry.
    EXPECT_FALSE(Saves().Load("PASSED_ADVERTISEMENT_AGEGATE", true));
    EXPECT_FALSE(Engine::Application::quitRequested());
}

TEST_F(AdViewTest, ACancelledGateSavesNothingAndQuitsWhenTheSettingsAskForIt) {
    AdvertisementHelper::Configuration().ExitOnAdvertisementAgeGateFail = true;
    OpenWarning(eWarningViewAction::AGE_GATE);
    AnswerGate(AgeGateChallengeResult::Cancelled);
    // Loading with a default could not tell a missing entry from a saved one, so the key itself is
    // looked up.
    EXPECT_FALSE(Saves().ContainsKey("PASSED_ADVERTISEMENT_AGEGATE")) << "a cancel saves nothing";
    EXPECT_TRUE(Engine::Application::quitRequested()) << "through the app's quit path";
    EXPECT_EQ(passedWarning, 0);
}

class AdGateTest : public AdViewTest {
protected:
    void SetUp() override {
        AdViewTest::SetUp();
        Tamsel::Timing::TimingPlayerLoop::Updated();  // the gate's answer lands on a timer
        Engine::SceneManager::RegisterSceneBuilder("AdGate", [](Engine::Scene scene) {
            Engine::GameObject* root = Engine::GameObject::Create("AdGate", scene);
            // The root stays inactive while the component is added and its two objects are
            // assigned. Activating it last means that start-up code finds both fields filled.
            root->SetActive(false);
            auto* gate = root->AddComponent<AdvertisementAgeGate>();
            gate->m_AgeGateObject = Engine::GameObject::Create("Keypad", scene);
            gate->m_MessageBox = Engine::GameObject::Create("MessageBox", scene);
            root->SetActive(true);
        });
    }
    // Gives null when another view is on top, so callers check the result before using it.
    static AdvertisementAgeGate* Gate() { return dynamic_cast<AdvertisementAgeGate*>(Flow().CurrentView()); }
};

TEST_F(AdGateTest, NothingDuePassesAndLeadsToTheMainMenu) {
    AdvertisementHelper::Configuration().AdvertisementWarningEnabled = false;
    StartFlow("AD_GATE");
    Settle();
    EXPECT_EQ(TopKey(), "HOME");
    // No keypad was answered, yet the pass is saved, which shows that having nothing due counts as
    // passing.
    EXPECT_TRUE(Saves().Load("PASSED_ADVERTISEMENT_AGEGATE", false));
}

TEST_F(AdGateTest, AFailedAnswerQuitsByDefaultWhileTheCloseButtonDoesNot) {
    StartFlow("AD_GATE");
    Settle();
    AdvertisementAgeGate* view = Gate();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->SkipsAdCheck());
    EXPECT_TRUE(view->m_MessageBox->activeSelf()) << "the message box by default";
    EXPECT_FALSE(view->m_AgeGateObject->activeSelf());

    // Sends the close button's message directly. The result is saved as a failure, with true as
    // the default to prove it, but the application keeps running.
    view->OnNotify("CLOSE");
    EXPECT_FALSE(Saves().Load("PASSED_ADVERTISEMENT_AGEGATE", true));
    EXPECT_FALSE(Engine::Application::quitRequested()) << "no setting: the close button does not quit";

    AgeGateBuilder builder;
    builder.MaxAttempts = 0;  // the screen's own single failure applies
    // Loads the view again by hand with gate parameters, which gives the test a gate to type into.
    view->OnViewLoaded(builder.CreateFlowParameters());
    Tamsel::AgeGates::AgeGate* gate = view->Gate();
    ASSERT_NE(gate, nullptr);
    // The keypad takes one key at a time, so the string is sent as four separate releases of "1".
    for (char c : std::string("1111")) gate->OnButtonReleased(std::string(1, c), "");
    // The result arrives through a timer, so the quit can only be checked after a run of frames.
    Frames(70);
    EXPECT_TRUE(Engine::Application::quitRequested()) << "no setting: a failed answer quits";
}

class AdIntroTest : public AdViewTest {
protected:
    // Has to be called before StartFlow, and the script goes into the returned wrapper. It leaves
    // a single video entry under IntroVideo and sets the view's time-out to 1, shorter than the
    // handler's wait of 2.
    std::shared_ptr<AdTesting::RecordingAdWrapper> AdsOn() {
        auto& c = AdvertisementHelper::Configuration();
        c.Enabled = true;
        c.AdServices = {"RECORDINGADPROVIDER"};
        c.IntroAdvertisementTimeOutTime = 1;
        auto wrapper = AdTesting::RecordingAdWrapper::Register();
        wrapper->configuration->Locations.clear();
        wrapper->configuration->AdHandlerWaitTime = 2;
        wrapper->AddEntry("IntroVideo", "intro", "Video");
        return wrapper;
    }
    // Unlike Settle, this does not wait for the flow to become idle, so a test can look at the
    // view while an ad is still pending.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

// AdsOn is not called, so no provider is registered by the test and the view has to move on by
// itself.
TEST_F(AdIntroTest, WithAdsOffTheActionIsTriggeredOnceTheFlowIsFree) {
    StartFlow("AD_INTRO");
    Settle();
    EXPECT_EQ(TopKey(), "HOME");
}

TEST_F(AdIntroTest, AFailedPreloadMovesOn) {
    auto wrapper = AdsOn();
    wrapper->log->answers = {AdTesting::eAnswer::CacheFailure};
    StartFlow("AD_INTRO");
    RunFrames(20);
    RunUntilIdle();
    EXPECT_EQ(TopKey(), "HOME");
    // A failed preload must not be followed by a request to show the ad.
    EXPECT_TRUE(wrapper->log->shown.empty());
}

TEST_F(AdIntroTest, AnAdThatNeverComesOnScreenEndsWithTheTimeOut) {
    auto wrapper = AdsOn();
    wrapper->configuration->AdHandlerWaitTime = 30;  // the facade's own watch stays out of it
    // The preload succeeds, so a show is requested, and then the provider says nothing more.
    wrapper->log->answers = {AdTesting::eAnswer::CacheSuccess, AdTesting::eAnswer::Silence};
    StartFlow("AD_INTRO");
    // At sixty frames a second this is half a second, short of the one-second time-out. The sixty
    // frames further down bring the total to one and a half seconds.
    RunFrames(30);
    EXPECT_EQ(TopKey(), "AD_INTRO");
    EXPECT_EQ(wrapper->log->shown.size(), 1u) << "the show was asked and nothing answered";
    RunFrames(60);
    RunUntilIdle();
    EXPECT_EQ(TopKey(), "HOME") << "the one-second time-out moved on";
}

TEST_F(AdIntroTest, AnAdOnScreenHoldsTheViewPastTheTimeOutUntilItIsDismissed) {
    auto wrapper = AdsOn();
    wrapper->log->answers = {AdTesting::eAnswer::CacheSuccess, AdTesting::eAnswer::Displayed};
    StartFlow("AD_INTRO");
    RunFrames(30);
    ASSERT_EQ(wrapper->log->shown.size(), 1u);
    // The concrete type is needed to read the time-out. The cast gives null if the flow has
    // already left the view, which the assertion catches.
    auto* intro = dynamic_cast<AdvertisementIntroView*>(Flow().CurrentView());
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->IsTimeOutRunning()) << "stopped when the ad is displayed";
    // Together with the thirty frames before, this makes 210 frames or three and a half seconds,
    // so a time-out still running would have ended the view.
    RunFrames(180);
    EXPECT_EQ(TopKey(), "AD_INTRO") << "three seconds on, past the one-second time-out";

    AdTesting::RecordingAdHandler* handler = wrapper->CurrentHandler();
    ASSERT_NE(handler, nullptr);
    // The dismissal is sent through the handler's own listener, as a provider's status would be,
    // so the whole path from handler to view is covered.
    handler->Listener()->SendServiceStatus(AdvertisementServiceStatus::AdDismissed);
    Settle();
    EXPECT_EQ(TopKey(), "HOME");
}

}  // namespace
