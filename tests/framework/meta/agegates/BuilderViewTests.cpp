// The gate builder's request and the gate view's choices: the parameters a
// builder makes, which question the view asks (configured default, location
// override, or the request's type when forced), the result handed back
// once, the random sequence and the multi-touch setting given back.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/content/DataAsset.h"
#include "engine/input/Input.h"
#include "framework/core/timing/TimingPlayerLoop.h"
#include "framework/meta/agegates/AccessCodeAgeGate.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateConfiguration.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::AgeGates;
using Keys = AgeGateView::FlowParameterKeys;

// Sends gate requests from a builder to a view and checks what comes back. A builder's fields
// become a parameter dictionary, the view takes that dictionary in OnViewLoaded, and closing the
// view reports through the closed action stored in it. Values are read back by type, and a key
// without a value of that type is recorded as a failure and read as a default, so the test goes
// on. Telemetry handlers, the random state and the multi-touch setting are shared by the whole
// process, so tests that open a gate also close it.
template <typename T>
T Get(const Tamsel::Flow::ParameterDictionary& parameters, std::string_view key) {
    const T* value = Tamsel::Flow::FindParameter<T>(parameters, key);
    EXPECT_NE(value, nullptr) << key;
    return value != nullptr ? *value : T{};
}

// Keeps the recorder that SetUp installs, because TearDown needs the same handler to take it out
// again. The engine's own set-up runs first and its teardown last, so the recorder lives inside
// the engine's lifetime.
class BuilderViewTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAgeGateTypes();
        Tamsel::Timing::TimingPlayerLoop::Updated();
        m_Events = Tamsel::Analytics::RecordingEventHandler::Install();
    }
    void TearDown() override {
        Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(m_Events);
        AgeGateTelemetry::ClearAgeGateTelemetry();
        EngineTest::TearDown();
    }

    /// A gate view with its controller (no keypad, labels or view UI).
    AgeGateView* MakeView(std::shared_ptr<AgeGateConfiguration> configuration) {
        Engine::GameObject* root = Engine::GameObject::Create("AgeGate");
        // The gate and its configuration are in place before the view is added, because adding the
        // view already runs code: multi-touch is off as soon as this helper returns. A null
        // configuration is accepted too.
        AgeGate* gate = root->AddComponent<AgeGate>();
        gate->Configuration = std::move(configuration);
        return root->AddComponent<AgeGateView>();
    }
    // Loads the JSON over a fresh instance, so "{}" names neither a default type nor an override.
    static std::shared_ptr<AgeGateConfiguration> Configured(const std::string& json) {
        auto configuration = Engine::DataAsset::CreateInstance<AgeGateConfiguration>();
        configuration->LoadFromJsonString(json);
        return configuration;
    }

    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> m_Events;
};

TEST_F(BuilderViewTest, ABuilderWithItsDefaultsAndAFlowParameterThatReplacesOne) {
    AgeGateBuilder builder;
    Tamsel::Flow::ParameterDictionary parameters = builder.CreateFlowParameters();
    EXPECT_EQ(builder.FlowAction, "GO_TO_AGE_GATE");
    EXPECT_EQ(Get<int>(parameters, Keys::MAX_ATTEMPTS), 2);
    for (std::string_view flag : {Keys::SHOW_CHALLENGE_MESSAGE, Keys::SHOW_TITLE, Keys::SHOW_CLOSE_MESSAGE,
                                  Keys::SHOW_RESULT_MESSAGE, Keys::SHOW_NOTE_MESSAGE, Keys::FULL_SCREEN_CLOSE_BUTTON})
        EXPECT_TRUE(Get<bool>(parameters, flag)) << flag;
    EXPECT_FALSE(Get<bool>(parameters, Keys::SAVE_BIRTHYEAR));
    EXPECT_EQ(Get<std::string>(parameters, Keys::NOTE_MESSAGE), "AGEGATE_LEAVING_APP");
    EXPECT_EQ(Get<std::string>(parameters, Keys::TITLE_MESSAGE), "");
    // A builder with no type chosen leaves the key out altogether, so a reader can tell "not asked
    // for" from a real type.
    EXPECT_EQ(parameters.count(Keys::CHALLENGE_TYPE), 0u);

    // An entry in FlowParameters beats the builder's own value for the same key: the 2 read above
    // becomes 5. The second call builds a new dictionary, which also picks up the type set in
    // between.
    builder.FlowParameters.emplace(std::string(Keys::MAX_ATTEMPTS), 5);
    builder.ChallengeType = AgeGateChallengeType::Shape;
    parameters = builder.CreateFlowParameters();
    EXPECT_EQ(Get<int>(parameters, Keys::MAX_ATTEMPTS), 5);
    EXPECT_EQ(Get<AgeGateChallengeType>(parameters, Keys::CHALLENGE_TYPE), AgeGateChallengeType::Shape);

    builder.FlowAction.clear();
    EXPECT_FALSE(builder.ShowAgeGate()) << "nothing for an empty action";
}

// The closed action holds the handlers registered when CreateFlowParameters ran. "late" is added
// after that call and is never heard.
TEST_F(BuilderViewTest, ClosedHandlersAreThoseOfTheMomentTheParametersAreMade) {
    AgeGateBuilder builder;
    std::vector<std::string> heard;
    builder.Closed.Add(AgeGateBuilder::ClosedHandler(
        &heard, [&](AgeGateChallengeResult r) { heard.push_back("early " + std::string(Engine::EnumName(r))); }));
    builder.Cancelled.Add(Tamsel::Delegate<void()>(&builder, [&] { heard.push_back("cancelled"); }));
    Tamsel::Flow::ParameterDictionary parameters = builder.CreateFlowParameters();
    builder.Closed.Add(
        AgeGateBuilder::ClosedHandler(&builder, [&](AgeGateChallengeResult) { heard.push_back("late"); }));
    // One call with Cancelled reaches both lists, the Cancelled handlers before the Closed ones,
    // although Closed was filled first here.
    Get<AgeGateBuilder::ClosedAction>(parameters, Keys::Actions::CLOSED_ACTION)(AgeGateChallengeResult::Cancelled);
    EXPECT_EQ(heard, (std::vector<std::string>{"cancelled", "early Cancelled"}));
}

TEST_F(BuilderViewTest, TheConfiguredTypeWinsUnlessTheRequestForcesItsOwn) {
    struct Case {
        std::string json;
        std::string location;
        bool force;
        AgeGateChallengeType expected;
    };
    const std::string multiplication = R"({"DefaultAgeGateChallengeType": "Multiplication",
                                           "AgeGateOverrides": {"Settings": "Shape", "Hub": "Multiplication"}})";
    // The builder asks for Shape in every row. Row one gives Multiplication, so the configured
    // default beats an unforced request; row two forces the request and gets Shape. "Settings"
    // therefore gets its Shape from the override, not from the builder.
    const std::vector<Case> cases = {
        {multiplication, "", false, AgeGateChallengeType::Multiplication},
        {multiplication, "", true, AgeGateChallengeType::Shape},
        {multiplication, "Settings", false, AgeGateChallengeType::Shape},
        {multiplication, "Hub", false, AgeGateChallengeType::Multiplication},
        {"{}", "", false, AgeGateChallengeType::Shape},
    };
    for (const Case& c : cases) {
        AgeGateView* view = MakeView(Configured(c.json));
        AgeGateBuilder builder;
        builder.ChallengeType = AgeGateChallengeType::Shape;
        builder.ForceBuilderChallengeType = c.force;
        // Without a location the key stays absent instead of holding an empty string.
        if (!c.location.empty())
            builder.FlowParameters.emplace(std::string(Keys::AGE_GATE_FIRING_LOCATION), c.location);
        view->OnViewLoaded(builder.CreateFlowParameters());
        EXPECT_EQ(view->Gate()->ChallengeType(), c.expected) << c.json << " at '" << c.location << "'";
        // Each case closes and destroys its own gate, so the next row starts without an open one.
        view->CloseView({});
        Engine::Object::DestroyImmediate(view->gameObject());
    }
}

TEST_F(BuilderViewTest, ClosingBeforeAnAnswerIsCancelledOnceAndGivesBackRandomAndMultiTouch) {
    // Switched on first, so that the change to off and back to on can be seen.
    Engine::Input::setMultiTouchEnabled(true);
    Engine::Random::InitState(1234);
    std::vector<int> expected;
    {
        // Draws the five numbers that should come next, then rewinds, so the gate opens at the
        // same point of the sequence.
        const Engine::RandomGenerator::State before = Engine::Random::state();
        for (int i = 0; i < 5; ++i) expected.push_back(Engine::Random::Range(0, 1000));
        Engine::Random::setState(before);
    }
    AgeGateView* view = MakeView(nullptr);
    EXPECT_FALSE(Engine::Input::multiTouchEnabled()) << "off while the gate is open";

    auto builder = std::make_shared<AgeGateBuilder>();
    std::vector<AgeGateChallengeResult> closed;
    int cancelled = 0;
    builder->Closed.Add(AgeGateBuilder::ClosedHandler(&closed, [&](AgeGateChallengeResult r) { closed.push_back(r); }));
    builder->Cancelled.Add(Tamsel::Delegate<void()>(&cancelled, [&] { ++cancelled; }));
    view->OnViewLoaded(builder->CreateFlowParameters());
    // Moves the shared generator on by three draws. If closing did not restore the state, the
    // numbers drawn below would start at least three places too late and differ from the expected
    // ones.
    for (int i = 0; i < 3; ++i) Engine::Random::Range(0, 1000);  // the gate's own draws
    view->CloseView({});
    // A second close and the closed callback follow the first close, yet each handler must have
    // run just once.
    view->CloseView({});
    view->OnViewClosed();

    EXPECT_EQ(closed, std::vector<AgeGateChallengeResult>{AgeGateChallengeResult::Cancelled});
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(Engine::Input::multiTouchEnabled());
    std::vector<int> after;
    for (int i = 0; i < 5; ++i) after.push_back(Engine::Random::Range(0, 1000));
    EXPECT_EQ(after, expected) << "the sequence goes on as if the gate drew nothing";

    const auto close = m_Events->EventsNamed("AgeGate");
    // Stops the test here when nothing was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(close.empty());
    EXPECT_EQ(close.back().Parameters.at("result"), "Cancelled");
    EXPECT_FALSE(m_Events->EventsNamed("AgeGate.Default.Open").empty());
}

TEST_F(BuilderViewTest, AResultWithoutAFlowManagerLeavesTheGateOpen) {
    AgeGateView* view = MakeView(nullptr);
    AgeGateBuilder builder;
    view->OnViewLoaded(builder.CreateFlowParameters());
    // Sets the result and signals it by hand, in place of a player's answer. The view takes the
    // result over, but its object stays active, so the test has to close it at the end.
    view->Gate()->Result = AgeGateChallengeResult::Success;
    view->Gate()->SignalResult();
    EXPECT_EQ(view->Result(), AgeGateChallengeResult::Success);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    view->CloseView({});
}

TEST_F(BuilderViewTest, TheAccessCodeGateIsRefusedWithoutAFlow) {
    EXPECT_FALSE(AccessCodeAgeGate::Show([] {}));
}

}  // namespace
