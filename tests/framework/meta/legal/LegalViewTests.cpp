// The legal step of the flow: nothing due moves on at once; the current
// popup comes after a multiplication gate whose back key quits (for that
// gate only), shows the first or the update message, and its confirmation
// saves, logs "CloseLegalPopup" and moves on once, however often the popup
// reports afterwards; the legacy popup has no gate and closing it moves on.
#include <climits>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/ViewNode.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "framework/meta/legal/LegalPopupConfiguration.h"
#include "framework/meta/legal/LegalPromptView.h"
#include "framework/meta/legal/LegalRequirementsManager.h"
#include "framework/meta/legal/LegalTypes.h"
#include "framework/meta/legal/LegalView.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"
#include "tests/framework/meta/agegates/ChallengeTestSupport.h"

namespace {

using namespace FlowTesting;
using namespace Tamsel::Legal;
using Tamsel::AgeGates::AgeGateBuilder;
using Tamsel::AgeGates::AgeGateChallengeResult;
using Tamsel::AgeGates::AgeGateChallengeType;
using Tamsel::UI::Views::Dialogs::DialogCallback;
using GateKeys = Tamsel::AgeGates::AgeGateView::FlowParameterKeys;
using DialogKeys = Tamsel::UI::Views::Dialogs::DialogPromptView::FlowParameterKeys;
using Texts = std::map<std::string, std::string, std::less<>>;

// The step's `NEXT_ACTION` parameter names the action it triggers when it is done. GO_TO_HOME is
// declared on the step and on the prompt as well, so it can be found whichever of the two is on
// top.
constexpr const char* kLegalStepGraph = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_AGE_GATE" view="AGE_GATE" popup="true"/>
  <action key="GO_TO_LEGAL_PROMPT" view="LEGAL_PROMPT" popup="true" queue="true"/>
  <view key="LEGAL" name="LegalStep">
    <parameter key="NEXT_ACTION">GO_TO_HOME</parameter>
    <action key="GO_TO_HOME" view="HOME"/>
  </view>
  <view key="AGE_GATE" name="Gate"><action key="SUCCESS"/></view>
  <view key="LEGAL_PROMPT" name="Prompt">
    <action key="CLOSE_LEGAL_PROMPT"/>
    <action key="GO_TO_HOME" view="HOME"/>
  </view>
  <view key="HOME" name="Home"/>
</flow>)";

// Returns a copy of the parameter. If the key is missing or holds another type, the test is marked
// as failed and a default value is returned, so the caller carries on.
template <typename T>
T Get(const ParameterDictionary& parameters, std::string_view key) {
    const T* value = Tamsel::Flow::FindParameter<T>(parameters, key);
    EXPECT_NE(value, nullptr) << key;
    return value != nullptr ? *value : T{};
}

class LegalViewTest : public FlowTest {
protected:
    // The flow is not started here, because the step decides what is due as soon as it opens. Each
    // test first sets its texts, saved values and configuration and then calls StartFlow.
    void SetUp() override {
        FlowTest::SetUp();
        RegisterLegalTypes();
        WriteFlow(kLegalStepGraph);
        Engine::SceneManager::RegisterSceneBuilder("LegalStep", [](Engine::Scene scene) {
            Engine::GameObject::Create("LegalStep", scene)->AddComponent<Views::LegalView>();
        });
        for (const char* name : {"Gate", "Prompt", "Home"}) AddViewScene(name);
        m_Events = Tamsel::Analytics::RecordingEventHandler::Install();
    }
    void TearDown() override {
        Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(m_Events);
        FlowTest::TearDown();
    }

    static void Configure(const std::string& json) {
        auto configuration = Engine::DataAsset::CreateInstance<LegalPopupConfiguration>();
        configuration->LoadFromJsonString(json);
        LegalRequirementsManager::SetConfiguration(configuration);
    }
    static std::string TopKey() { return Flow().CurrentView() ? Flow().CurrentView()->Key() : std::string(); }
    // A reference into the record of whichever view is on top now. A test that needs the values
    // after the flow has moved must copy them first.
    static const ParameterDictionary& Loaded() { return Top()->Received["OnViewLoaded"]; }

    int Count(std::string_view name) const {
        int n = 0;
        // The comparison gives 0 or 1, which is added to the total.
        for (const auto& event : m_Events->Events()) n += event.Name == name;
        return n;
    }
    // Returns the first event of that name, or null when there is none. The event is copied into
    // one static record, so the pointer stays valid after the loop, but the next successful call
    // overwrites what it points to.
    const Tamsel::Analytics::TelemetryRecord* Find(std::string_view name) const {
        static Tamsel::Analytics::TelemetryRecord s_Found;
        for (const auto& event : m_Events->Events())
            if (event.Name == name) {
                s_Found = event;
                return &s_Found;
            }
        return nullptr;
    }

    /// Answers the open gate as a player would: it opens, succeeds and closes.
    void PassGate() {
        ASSERT_EQ(TopKey(), "AGE_GATE");
        // Copied because the SUCCESS action below removes the gate, while its closed action is
        // still needed afterwards.
        const ParameterDictionary parameters = Loaded();
        // The opened action has to run before the next check: the back key is changed for this
        // gate once the gate reports that it is open.
        Get<AgeGateBuilder::OpenedAction>(parameters, GateKeys::Actions::OPENED_ACTION)();
        EXPECT_TRUE(Flow().CurrentViewNode()->ExitsOnBack) << "the back key on this gate offers to quit";
        ASSERT_TRUE(Flow().TriggerAction("SUCCESS"));
        RunUntilIdle();
        // The result is reported after the gate has left the flow, so the prompt does not open on
        // top of a gate that is still there.
        Get<AgeGateBuilder::ClosedAction>(parameters,
                                          GateKeys::Actions::CLOSED_ACTION)(AgeGateChallengeResult::Success);
        // The prompt is a queued popup. These frames and the idle run let it come up, so callers
        // can check the top view at once.
        Frames(2);
        RunUntilIdle();
    }

    /// A player who accepted the notice of 2024-05-01 meets the one of
    /// 2024-09-01: the gate's instruction, then the popup's message key.
    std::string ShowLaterNotice(const Texts& translations) {
        AgeGateTesting::ScopedTexts texts(translations);
        auto* saves = Tamsel::Saving::SaveManager::Instance();
        // The saved values describe an earlier acceptance. The stored key equals the configured
        // `MessageKey`, so this is no first launch, and the stored flag belongs to the May date
        // only, so the September notice is still open.
        saves->Save("LastShownAppVersion", "1.0");
        saves->Save("LastShownConfigKey", "TERMS_2024");
        saves->Save("Update-2024-05-01", true);
        Configure(R"({"Enabled": true, "UseNewPopup": true, "MessageKey": "TERMS_2024",
                      "Update": {"NoticeDate": "2024-09-01", "UpdateMessageKey": "UPDATE_MSG"}})");
        StartFlow("LEGAL");
        Frames(2);
        RunUntilIdle();
        EXPECT_EQ(TopKey(), "AGE_GATE");
        // The method returns a text, so it cannot use the fatal assertions, which need a void
        // function. It leaves by hand instead, since PassGate makes no sense without a gate.
        if (TopKey() != "AGE_GATE") return {};
        // The gate's instruction already differs from the first launch, which shows
        // "FIRST_MESSAGE_GROWNUP_REQUIRED". It does not depend on whether the update message has a
        // translation.
        EXPECT_EQ(Get<std::string>(Loaded(), GateKeys::TITLE_MESSAGE), "UPDATE_MESSAGE_GROWNUP_REQUIRED");
        PassGate();
        EXPECT_EQ(TopKey(), "LEGAL_PROMPT");
        // An empty text stands for a prompt that did not open, so the caller's comparison fails as
        // well.
        return TopKey() == "LEGAL_PROMPT" ? Get<std::string>(Loaded(), DialogKeys::Text::MESSAGE) : std::string();
    }

    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> m_Events;
};

TEST_F(LegalViewTest, TheLegacyPopupAlreadyAcceptedMovesOnAtOnce) {
    AgeGateTesting::ScopedTexts texts(Texts{{"TERMS_V1", "Terms"}});
    // The stored key equals the configured one, so the step finds nothing due and goes straight to
    // its next action.
    Tamsel::Saving::SaveManager::Instance()->Save("LastShownConfigKey", "TERMS_V1");
    Configure(R"({"Enabled": true, "MessageKey": "TERMS_V1"})");
    StartFlow("LEGAL");
    RunUntilIdle();
    EXPECT_EQ(TopKey(), "HOME");
    EXPECT_EQ(Count("LegalPopup.PopupShown"), 0);
}

TEST_F(LegalViewTest, AFirstLaunchPassesTheGateThenAcceptsTheCurrentPopupOnce) {
    // The update message is translated and has a date in the past, yet a first launch must still
    // show the first message, as nothing has been accepted before.
    AgeGateTesting::ScopedTexts texts(Texts{{"LEGAL_POPUP_FIRST_MESSAGE", "Welcome"}, {"UPDATE_MSG", "Changed"}});
    Configure(R"({"Enabled": true, "UseNewPopup": true, "TitleKey": "LEGAL_TITLE", "MessageKey": "TERMS_2024",
                  "Update": {"NoticeDate": "2024-05-01", "UpdateMessageKey": "UPDATE_MSG"}})");
    StartFlow("LEGAL");
    RunUntilIdle();
    ASSERT_EQ(TopKey(), "AGE_GATE");
    // Copied while the gate is on top, because PassGate closes it.
    const ParameterDictionary gate = Loaded();
    EXPECT_EQ(Get<std::string>(gate, GateKeys::TITLE_MESSAGE), "FIRST_MESSAGE_GROWNUP_REQUIRED");
    EXPECT_EQ(Get<AgeGateChallengeType>(gate, GateKeys::CHALLENGE_TYPE), AgeGateChallengeType::Multiplication);
    EXPECT_TRUE(Get<bool>(gate, GateKeys::FORCE_BUILDER_CHALLENGE_TYPE));
    // With this limit wrong answers do not end the gate in practice; the player can go on trying.
    EXPECT_EQ(Get<int>(gate, GateKeys::MAX_ATTEMPTS), INT_MAX);
    EXPECT_FALSE(Get<bool>(gate, GateKeys::SHOW_CLOSE_MESSAGE));
    EXPECT_FALSE(Get<bool>(gate, GateKeys::SHOW_NOTE_MESSAGE));
    EXPECT_FALSE(Get<bool>(gate, GateKeys::FULL_SCREEN_CLOSE_BUTTON));
    // The node is held beyond the life of the gate's view so that its back key setting can be
    // checked after the gate has closed. It belongs to the graph, so a setting left behind would
    // affect later gates.
    std::shared_ptr<Tamsel::Flow::ViewNode> gateNode = Flow().CurrentViewNode();

    PassGate();
    EXPECT_FALSE(gateNode->ExitsOnBack) << "other gates keep their own back key";
    ASSERT_EQ(TopKey(), "LEGAL_PROMPT");
    const ParameterDictionary popup = Loaded();
    EXPECT_EQ(Get<std::string>(popup, DialogKeys::Text::MESSAGE), "LEGAL_POPUP_FIRST_MESSAGE");
    EXPECT_EQ(Get<std::string>(popup, DialogKeys::Text::TITLE), "LEGAL_TITLE");
    // The key must be absent, not merely false, because the prompt uses it to recognise the legacy
    // text.
    EXPECT_EQ(popup.count(std::string(Views::LegalPromptView::MessageKey)), 0u) << "no legacy text";
    EXPECT_TRUE(Get<std::shared_ptr<LegalPopupConfiguration>>(popup, Views::LegalPromptView::ConfigKey));
    EXPECT_EQ(Count("LegalPopup.PopupShown"), 1);

    // Confirmed 12.7 seconds after the step opened, with two privacy taps.
    Frames(127, 0.1f);
    // The taps go straight to the manager's counter, the place from which the closing event takes
    // its numbers: two for the privacy policy and none for the Eula.
    LegalRequirementsManager::AddClick(LegalPopupConfiguration::LinkTag::PrivacyPolicy);
    LegalRequirementsManager::AddClick(LegalPopupConfiguration::LinkTag::PrivacyPolicy);
    // Both callbacks ask the step to move on. The first one saves, logs and requests HOME; the
    // second must change nothing, which the single "OpenView" below confirms.
    Get<DialogCallback>(popup, DialogKeys::Actions::CONFIRMED_ACTION)();
    Get<DialogCallback>(popup, DialogKeys::Actions::CLOSED_ACTION)();  // the popup reports its closing too
    RunUntilIdle();
    Frames(3);
    EXPECT_EQ(TopKey(), "HOME");
    EXPECT_EQ(ViewNamed("Home")->Count("OpenView"), 1) << "the repeated request is dropped";
    const auto* closed = Find("CloseLegalPopup");
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->Parameters.at("duration"), "12");
    EXPECT_EQ(closed->Parameters.at("nb_privacy_tapped"), "2");
    EXPECT_EQ(closed->Parameters.at("nb_eula_tapped"), "0");
    // The acceptance is stored under the key of the notice date although the first message was
    // shown, so the same notice is not asked again as an update.
    EXPECT_TRUE(Tamsel::Saving::SaveManager::Instance()->Load("Update-2024-05-01", false));
    EXPECT_FALSE(LegalRequirementsManager::ShouldShowUpdate());
}

TEST_F(LegalViewTest, ALaterNoticeDateAsksAgainWithTheUpdateMessage) {
    EXPECT_EQ(ShowLaterNotice(Texts{{"LEGAL_POPUP_FIRST_MESSAGE", "Welcome"}, {"UPDATE_MSG", "Changed"}}),
              "UPDATE_MSG");
}

TEST_F(LegalViewTest, AnUntranslatedUpdateMessageFallsBackToTheCurrentOne) {
    // The only difference from the test before is the missing translation of "UPDATE_MSG". The
    // popup still comes up, now with the current message, so a missing text does not hide the
    // notice.
    EXPECT_EQ(ShowLaterNotice(Texts{{"LEGAL_POPUP_FIRST_MESSAGE", "Welcome"}}), "LEGAL_POPUP_FIRST_MESSAGE");
}

TEST_F(LegalViewTest, TheLegacyPopupHasNoGateAndClosingItMovesOn) {
    AgeGateTesting::ScopedTexts texts(Texts{{"TERMS_V1", "Terms"}});
    // Without `UseNewPopup` the step takes the legacy way, and the prompt opens with no gate
    // before it.
    Configure(R"({"Enabled": true, "MessageKey": "TERMS_V1", "ShowCloseButton": true})");
    StartFlow("LEGAL");
    RunUntilIdle();
    Frames(2);
    ASSERT_EQ(TopKey(), "LEGAL_PROMPT");
    const ParameterDictionary popup = Loaded();
    EXPECT_EQ(Get<std::string>(popup, DialogKeys::Text::MESSAGE), "TERMS_V1");
    // For the legacy popup this parameter is a flag; the text itself travels under the dialog's
    // own message key, as checked above.
    EXPECT_TRUE(Get<bool>(popup, Views::LegalPromptView::MessageKey));
    EXPECT_TRUE(Get<bool>(popup, DialogKeys::IS_CLOSE_BUTTON_ACTIVE));
    // Closing the prompt in the flow and reporting it are two separate steps. After the first the
    // step is on top and still waiting; only the closed action makes it move on to HOME.
    ASSERT_TRUE(Flow().TriggerAction("CLOSE_LEGAL_PROMPT"));
    RunUntilIdle();
    EXPECT_EQ(TopKey(), "LEGAL") << "the closed popup leaves the step on top";
    Get<DialogCallback>(popup, DialogKeys::Actions::CLOSED_ACTION)();
    Frames(2);
    RunUntilIdle();
    EXPECT_EQ(TopKey(), "HOME");
    // Closing saves nothing, so the stored key still differs from "TERMS_V1" and the popup is due
    // again.
    EXPECT_TRUE(LegalRequirementsManager::ShouldShowPopup()) << "closing is no acceptance";
}

}  // namespace
