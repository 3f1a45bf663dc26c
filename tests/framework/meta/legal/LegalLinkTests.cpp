// The popup's links: a link button opens its page behind a gate when asked,
// counting the tap by its tag (none for `Undefined`); offline it shows the
// no-internet dialog instead; a link inside the message picks the item of
// its id, logs "Link" before the gate is answered and opens nothing when the
// gate fails or no item has the id; only http and https addresses open; the
// logo follows the configuration's logo record; and the gate before the
// popup reports its three events.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/DataAsset.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/device/webviews/NativeWebViewConfiguration.h"
#include "framework/device/webviews/NativeWebViewManager.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "framework/meta/agegates/NumberChallenges.h"
#include "framework/meta/legal/LegalAgeGateChallengeObserver.h"
#include "framework/meta/legal/LegalLinkOpener.h"
#include "framework/meta/legal/LegalRequirementsManager.h"
#include "framework/meta/legal/LegalTypes.h"
#include "framework/meta/legal/LinkHandler.h"
#include "framework/meta/legal/OpenLinkButtonEffect.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using namespace Tamsel::Legal;
using Tamsel::AgeGates::AgeGateBuilder;
using Tamsel::AgeGates::AgeGateChallengeResult;
using Tag = LegalPopupConfiguration::LinkTag;
using GateKeys = Tamsel::AgeGates::AgeGateView::FlowParameterKeys;

// The keys of this graph are what TopKey() compares against. The gate and the dialog are popups,
// so HOME stays below them and is on top again once they close. CLOSE names no view: AnswerGate
// triggers it to leave the gate. The view names must match the scenes added in SetUp.
constexpr const char* kLinkGraph = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_AGE_GATE" view="AGE_GATE" popup="true"/>
  <action key="GO_TO_DIALOG_PROMPT" view="DIALOG_PROMPT" popup="true" queue="true"/>
  <view key="HOME" name="Home"/>
  <view key="AGE_GATE" name="Gate"/>
  <view key="DIALOG_PROMPT" name="Dialog"/>
</flow>)";

class LegalLinkTest : public FlowTest {
protected:
    // The graph, the view scenes, the event recorder, the web view lists and the reachability are
    // all in place before StartFlow, which comes last because it loads HOME from the graph. Every
    // web address with a host in these tests uses the one host put in the lists here.
    void SetUp() override {
        FlowTest::SetUp();
        RegisterLegalTypes();
        WriteFlow(kLinkGraph);
        for (const char* name : {"Home", "Gate", "Dialog"}) AddViewScene(name);
        m_Events = Tamsel::Analytics::RecordingEventHandler::Install();
        auto webViews = std::make_shared<Tamsel::WebViews::NativeWebViewConfiguration>();
        webViews->SetLists({"rallux.invalid"}, {});
        Tamsel::WebViews::NativeWebViewManager::Instance()->SetConfiguration(webViews);
        // The tests start online; only the offline test changes this, and it does so before it
        // presses its button.
        SetOnline(true);
        StartFlow("HOME");
    }
    // The recorder is taken out of the telemetry before the base fixture ends, so that it does not
    // collect the events of the next test.
    void TearDown() override {
        Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(m_Events);
        FlowTest::TearDown();
    }

    // Two sources are set together: the network state the engine reports and the answer of the
    // internet check, which arrives as the text "true" or "false". Setting only one of them would
    // leave the two in disagreement.
    static void SetOnline(bool online) {
        auto* reachability = Tamsel::Networking::TamselInternetReachability::Instance();
        reachability->SetNetworkReachability(online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : Engine::NetworkReachability::NotReachable);
        reachability->InternetIsReachableCallback(online ? "true" : "false");
    }
    // The document goes through LoadFromJsonString, the way of loading that lets it switch gates
    // off. The logo test needs this for its `UseAgeGate` of false.
    static void Configure(const std::string& json) {
        auto configuration = Engine::DataAsset::CreateInstance<LegalPopupConfiguration>();
        configuration->LoadFromJsonString(json);
        LegalRequirementsManager::SetConfiguration(configuration);
    }
    // Without a current view this is an empty text, so a comparison with a key fails in the test
    // instead of reading through a null pointer.
    static std::string TopKey() { return Flow().CurrentView() ? Flow().CurrentView()->Key() : std::string(); }
    // This list only grows within a test. The tests therefore note its size before an action and
    // compare with that size afterwards, not with a fixed number.
    static std::vector<std::string> Opened() { return Engine::Application::openedURLs(); }

    /// Answers the gate that is open, then lets the web view's page close.
    void AnswerGate(AgeGateChallengeResult result) {
        // The gate is opened through the flow, so its view has to finish loading before the top
        // view can be checked.
        RunUntilIdle();
        ASSERT_EQ(TopKey(), "AGE_GATE");
        // The builder hands its closed action to the gate as a view parameter. The test view in
        // the gate's place only records what it receives, so the helper takes the action from
        // there and calls it itself.
        const auto* closed = Tamsel::Flow::FindParameter<AgeGateBuilder::ClosedAction>(
            Top()->Received["OnViewLoaded"], GateKeys::Actions::CLOSED_ACTION);
        ASSERT_NE(closed, nullptr);
        // The pointer leads into the parameters recorded by the gate's view. The action is copied
        // first because CLOSE takes that view off the top before the action is called.
        const AgeGateBuilder::ClosedAction answer = *closed;
        ASSERT_TRUE(Flow().TriggerAction("CLOSE"));
        RunUntilIdle();
        // The result is reported only after the gate has left the flow, so whatever follows the
        // answer starts with HOME on top.
        answer(result);
        // Callers look at the opened addresses right after this helper, so the frames that the
        // follow-up of the answer may need are run here.
        Frames(2);
    }

    // Builds the button by hand and connects its label, as a scene would. The label matters beyond
    // its looks: it is the value the "Link" event carries. The address, the tag and the gate
    // switch are left to the caller, who must set them before pressing.
    UI::OpenLinkButtonEffect* MakeLinkButton(const std::string& label) {
        Engine::GameObject* object = Engine::GameObject::Create("Link");
        auto* text = object->AddComponent<Tamsel::UI::TUIText>();
        text->SetValue(label);
        auto* effect = object->AddComponent<UI::OpenLinkButtonEffect>();
        effect->_text = text;
        return effect;
    }
    // The names keep the order in which the events were recorded, so a test can check a whole
    // sequence with one comparison.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : m_Events->Events()) names.push_back(event.Name);
        return names;
    }

    // Shared with the telemetry: the tests read the events through it, and TearDown needs the same
    // pointer to remove the handler.
    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> m_Events;
};

TEST_F(LegalLinkTest, ALinkButtonOpensItsPageAndCountsTaggedTaps) {
    struct Case {
        Tag tag;
        bool gate;
        int privacyClicks;
    };
    // The clicks add up over the loop because all cases run in one test. The expected privacy
    // count after the three cases is 0, then 1, then 2.
    int expectedPrivacy = 0;
    for (const Case& c :
         {Case{Tag::Undefined, false, 0}, Case{Tag::PrivacyPolicy, false, 1}, Case{Tag::PrivacyPolicy, true, 1}}) {
        UI::OpenLinkButtonEffect* effect = MakeLinkButton("Privacy Policy");
        effect->URL = "https://rallux.invalid/privacy";
        effect->Tag = c.tag;
        effect->UseAgeGate = c.gate;
        const std::size_t before = Opened().size();
        effect->OnButtonPressed(nullptr);
        if (c.gate) {
            EXPECT_EQ(Opened().size(), before) << "nothing opens before the gate is passed";
            AnswerGate(AgeGateChallengeResult::Success);
        }
        // Without a gate no frame has run since the press, so the page must open within
        // OnButtonPressed itself. With a gate it opens during AnswerGate.
        ASSERT_EQ(Opened().size(), before + 1);
        EXPECT_EQ(Opened().back(), "https://rallux.invalid/privacy");
        expectedPrivacy += c.privacyClicks;
        EXPECT_EQ(LegalRequirementsManager::TimesLinkWasClicked(Tag::PrivacyPolicy), expectedPrivacy);
        Tamsel::WebViews::NativeWebViewManager::Instance()->HandleWebViewCallback("Close");  // the page is left
    }
    EXPECT_EQ(LegalRequirementsManager::TimesLinkWasClicked(Tag::Undefined), 0) << "untagged links are not counted";
    ASSERT_FALSE(m_Events->Events().empty());
    // The last event comes from the gated case. Its value is the label given to the button,
    // whereas a link in the message reports "Eula" for the item whose text is "EULA_LINK".
    EXPECT_EQ(m_Events->Events().back().Name, "Link");
    EXPECT_EQ(m_Events->Events().back().Parameters.at("Link"), "Privacy Policy");
}

TEST_F(LegalLinkTest, OfflineALinkShowsTheNoInternetDialogAndOpensNothing) {
    SetOnline(false);
    UI::OpenLinkButtonEffect* effect = MakeLinkButton("Terms");
    effect->URL = "https://rallux.invalid/terms";
    // The gate is switched off so that a dialog on top can only come from the missing connection.
    effect->UseAgeGate = false;
    const std::size_t before = Opened().size();
    effect->OnButtonPressed(nullptr);
    // The dialog is a queued popup, so it is on top only after the flow has worked through its
    // queue.
    RunUntilIdle();
    EXPECT_EQ(TopKey(), "DIALOG_PROMPT");
    EXPECT_EQ(Opened().size(), before);
    EXPECT_EQ(LegalRequirementsManager::TimesLinkWasClicked(Tag::Undefined), 0);
}

TEST_F(LegalLinkTest, OnlyHttpAndHttpsAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c : {Case{"https://rallux.invalid/a", true}, Case{"HTTP://rallux.invalid/b", true},
                          Case{"", false}, Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"intent://rallux.invalid/#Intent;end", false}, Case{"https://", false}}) {
        const std::size_t before = Opened().size();
        // The returned value and the list of opened addresses are checked separately: a refused
        // address must give false and also leave the list as it was.
        EXPECT_EQ(UI::LegalLinkOpener::Open(c.url, false), c.opens) << c.url;
        EXPECT_EQ(Opened().size(), before + (c.opens ? 1 : 0)) << c.url;
    }
}

TEST_F(LegalLinkTest, ALinkInTheMessageOpensTheItemOfItsIdAfterTheGate) {
    // Neither item sets a gate switch of its own, so both keep the default of true, and
    // `LinksUseAgeGate` leaves the gate on for them. The id of a link is the item's `Text`, not
    // its tag or its address.
    Configure(R"({"LinksUseAgeGate": true, "Links": [
        {"Text": "PP_LINK", "LinkTag": "PrivacyPolicy", "URL": {"DEFAULT": "https://rallux.invalid/pp"}},
        {"Text": "EULA_LINK", "LinkTag": "Eula", "URL": {"DEFAULT": "https://rallux.invalid/eula"}}]})");
    auto* handler = Engine::GameObject::Create("Message")->AddComponent<UI::LinkHandler>();
    handler->_useWebView = false;

    // A failed gate: "Link" is logged before the answer, and nothing opens.
    std::size_t before = Opened().size();
    // The second item is asked for, so a lookup that simply took the first one would open the
    // wrong address and fail below.
    handler->FollowLink("EULA_LINK");
    // No frame has run since FollowLink, so the event must have been logged inside that call,
    // before the gate could be answered.
    ASSERT_FALSE(EventNames().empty());
    EXPECT_EQ(EventNames().back(), "Link");
    EXPECT_EQ(m_Events->Events().back().Parameters.at("Link"), "Eula");
    AnswerGate(AgeGateChallengeResult::Failed);
    EXPECT_EQ(Opened().size(), before);
    // The count follows the opening, not the tap: the event above was logged, yet the counter
    // stays at 0.
    EXPECT_EQ(LegalRequirementsManager::TimesLinkWasClicked(Tag::Eula), 0);

    // The same link is followed again on the same handler, which shows that a failed gate does not
    // block a later try. A new gate is asked for each time.
    handler->FollowLink("EULA_LINK");
    AnswerGate(AgeGateChallengeResult::Success);
    ASSERT_EQ(Opened().size(), before + 1);
    EXPECT_EQ(Opened().back(), "https://rallux.invalid/eula");
    EXPECT_EQ(LegalRequirementsManager::TimesLinkWasClicked(Tag::Eula), 1);

    // An id no item has opens nothing, with no gate and no count.
    before = Opened().size();
    // Comparing the number of events shows that an unknown id does not log "Link" either.
    const std::size_t events = m_Events->Events().size();
    handler->FollowLink("COOKIES_LINK");
    RunUntilIdle();
    // A gate would have come up during RunUntilIdle, so HOME on top means none was asked for.
    EXPECT_EQ(TopKey(), "HOME");
    EXPECT_EQ(Opened().size(), before);
    EXPECT_EQ(m_Events->Events().size(), events);

    EXPECT_FALSE(UI::LinkHandler::SelectItem({}, "PP_LINK")) << "an empty list selects nothing";
}

TEST_F(LegalLinkTest, TheLogoFollowsTheConfigurationsLogoRecord) {
    Engine::GameObject* object = Engine::GameObject::Create("Logo");
    auto* logo = object->AddComponent<UI::ESRBButtonEffect>();
    // The value of `ESRB` is a text that itself holds JSON, hence the escaped quotes. A plain
    // table in this place would not be read.
    Configure(R"({"ESRB": "{\"CanTap\": false, \"Url\": \"https://rallux.invalid/board\", \"UseAgeGate\": false}"})");
    std::size_t before = Opened().size();
    logo->OnButtonPressed(nullptr);
    EXPECT_EQ(Opened().size(), before) << "a logo that cannot be tapped opens nothing";

    // The same component is pressed again without being rebuilt, so it must read the current
    // configuration at each press. `CanTap` is left out here and takes its default of true.
    Configure(R"({"ESRB": "{\"Url\": \"https://rallux.invalid/board\", \"UseAgeGate\": false}"})");
    logo->OnButtonPressed(nullptr);
    // The first press opened nothing, so the size noted before it still serves: exactly one
    // address is added by both presses together.
    ASSERT_EQ(Opened().size(), before + 1);
    EXPECT_EQ(Opened().back(), "https://rallux.invalid/board");
    EXPECT_EQ(m_Events->Events().back().Name, "Logo");
    EXPECT_EQ(m_Events->Events().back().Parameters.at("Logo"), "ESRB");
}

TEST_F(LegalLinkTest, TheGateBeforeThePopupReportsItsEvents) {
    Engine::GameObject* object = Engine::GameObject::Create("Gate");
    auto* gate = object->AddComponent<Tamsel::AgeGates::AgeGate>();
    gate->SetChallengeType(Tamsel::AgeGates::AgeGateChallengeType::Multiplication);
    // The prompt is set by hand so that the question reported in the events is known.
    gate->Challenge = std::make_unique<Tamsel::AgeGates::MultiplicationChallenge>(nullptr);
    gate->Challenge->Prompt = "6 x 7";
    AgeGates::LegalAgeGateChallengeObserver observer("FIRST_MESSAGE_GROWNUP_REQUIRED");
    using Response = Tamsel::AgeGates::AgeGateChallengeResponse;

    // The calls follow the order of a real round: question shown, answer given, result received.
    // The first round ends in Retry, which brings a second question but no second "OpenMathGate".
    observer.OnChallengePresented(*gate);
    observer.OnChallengeAttempted(*gate, "41");
    observer.OnChallengeResponseReceived(*gate, Response::Retry);
    observer.OnChallengePresented(*gate);
    // 35 frames of 0.1 seconds make 3.5 seconds, which the closing event reports as "3": the
    // duration is cut to whole seconds, not rounded.
    Frames(35, 0.1f);
    observer.OnChallengeAttempted(*gate, "42");
    observer.OnChallengeResponseReceived(*gate, Response::Success);

    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"OpenMathGate", "AttemptMathGate", "AttemptMathGate", "CloseMathGate"}))
        << "the gate opens once, however many questions it asks";
    // The events are copied here, so the size of this copy can still be compared after the second
    // observer has run.
    const auto events = m_Events->Events();
    EXPECT_EQ(events[0].Parameters.at("gate_value_shown"), "6 x 7");
    EXPECT_EQ(events[0].Parameters.at("math_type"), "Multiplication");
    EXPECT_EQ(events[0].Parameters.at("text_string_id"), "FIRST_MESSAGE_GROWNUP_REQUIRED");
    EXPECT_EQ(events[1].Parameters.at("attempt_success"), "FALSE");
    EXPECT_EQ(events[1].Parameters.at("gate_value_input"), "41");
    // Attempts are counted over the whole gate, not per question, so the right answer to the
    // second question is attempt 2.
    EXPECT_EQ(events[2].Parameters.at("attempt_count"), "2");
    EXPECT_EQ(events[2].Parameters.at("attempt_success"), "TRUE");
    EXPECT_EQ(events[3].Parameters.at("close_reason"), "Success");
    EXPECT_EQ(events[3].Parameters.at("duration"), "3");
    EXPECT_EQ(events[3].Parameters.at("gate_type"), "Eula");

    // This observer has no instruction key, the value that would go into `text_string_id`, and it
    // stays silent even though the gate and its question are the same.
    AgeGates::LegalAgeGateChallengeObserver unnamed;
    unnamed.OnChallengePresented(*gate);
    EXPECT_EQ(m_Events->Events().size(), events.size()) << "without an instruction key nothing is sent";
}

}  // namespace
