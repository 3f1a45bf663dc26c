// The older keypad screens: world-space buttons that report their id only
// when they fire, labels of 3D text, and a birth-year screen whose result
// hook runs before the gate view acts on the result.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/text/TextMesh.h"
#include "framework/core/timing/TimingPlayerLoop.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/meta/agegates/AgeChallenges.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/agegates/LegacyAgeGateControls.h"
#include "framework/meta/agegates/LegacyAgeGateViews.h"
#include "framework/meta/agegates/NumberChallenges.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::AgeGates;
using Tamsel::UI::UIButton;

/// An advert's birth-year screen that notes when its hooks run.
class TestAdvertGateView final : public Legacy::Views::BirthYearAgeGateView {
public:
    // One entry per hook call, in order, so comparing the whole list also catches a hook that ran
    // twice.
    std::vector<std::string> Hooks;

protected:
    // The result is turned into text inside the hook, which fixes the value held at that moment;
    // reading it after the test's frames would show the later one.
    void OnFailed() override {
        Hooks.push_back(std::string("failed while the view's result is ") + std::string(Engine::EnumName(Result())));
    }
};

class LegacyGateTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAgeGateTypes();
        Tamsel::Timing::TimingPlayerLoop::Updated();
    }
    // Telemetry is cleared through a static call, so it outlives a single test's objects and must
    // be emptied before the next test.
    void TearDown() override {
        AgeGateTelemetry::ClearAgeGateTelemetry();
        EngineTest::TearDown();
    }
    // The id is what the keypad reports, as text: 7 is heard as "7".
    static UIButton* Button(int id) {
        auto* button = Engine::GameObject::Create("Button" + std::to_string(id))->AddComponent<UIButton>();
        button->UIButtonID = id;
        return button;
    }
};

TEST_F(LegacyGateTest, AFiredButtonReportsItsIdAndOneOnlyPressedNothing) {
    UIButton* seven = Button(7);
    UIButton* three = Button(3);
    auto* keypad = Engine::GameObject::Create("Keypad")->AddComponent<Legacy::UI::LegacyAgeGateKeypad>();
    keypad->SetButtons({seven, three});
    std::vector<std::string> heard;
    keypad->ButtonReleased.Add(Tamsel::Delegate<void(std::string, std::string)>(
        &heard, [&](std::string value, std::string) { heard.push_back(value); }));

    // The argument is a position in the list given to SetButtons, not an id: position 0 is the
    // button with id 7.
    keypad->PressButton(0);
    // The press is accepted, yet down and up alone do not fire the button, so id 3 must not be
    // heard.
    ASSERT_TRUE(three->OnButtonDown());
    three->OnButtonUp();
    EXPECT_EQ(heard, std::vector<std::string>{"7"}) << "a press and release without a fire adds nothing";

    keypad->SetInteractable(false);
    EXPECT_FALSE(seven->IsEnabled);
    EXPECT_FALSE(three->IsEnabled);
}

TEST_F(LegacyGateTest, LabelsOf3DTextHideWhenEmptyAndHaveNoTopTitle) {
    auto* labels = Engine::GameObject::Create("Labels")->AddComponent<Legacy::UI::LegacyAgeGateLabels>();
    auto* input = Engine::GameObject::Create("Input")->AddComponent<Engine::TextMesh>();
    labels->SetTexts(nullptr, nullptr, input, nullptr);
    // These labels have no place for a top title, so the write is ignored and the getter stays
    // empty.
    labels->SetTopTitle("A title");
    EXPECT_EQ(labels->TopTitle(), "");
    labels->SetUserInput("");
    EXPECT_FALSE(input->gameObject()->activeSelf());
    labels->SetUserInput("12");
    EXPECT_TRUE(input->gameObject()->activeSelf());
    EXPECT_EQ(labels->UserInput(), "12");
    EXPECT_EQ(labels->ChallengePrompt(), "") << "no prompt text";
}

// Follows one failed gate from typed digits to the view's final result, checking that the hook
// runs before the view stores that result.
TEST_F(LegacyGateTest, AFailedAdvertGateCallsOnFailedBeforeTheViewActsAndItsOwnSettingsApply) {
    Engine::GameObject* root = Engine::GameObject::Create("AdvertGate");
    // The object is inactive while the view is added and is activated afterwards, so the component
    // is in place before it goes live.
    root->SetActive(false);
    auto* view = root->AddComponent<TestAdvertGateView>();
    root->SetActive(true);
    AgeGateBuilder builder;
    builder.MaxAttempts = 0;  // the view's own fail count applies
    // Loading the view is what creates the gate and its question, so Gate() is read only after
    // this call.
    view->OnViewLoaded(builder.CreateFlowParameters());
    AgeGate* gate = view->Gate();
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(dynamic_cast<BirthYearChallenge*>(gate->Challenge.get()), nullptr) << "the view's own kind";
    EXPECT_EQ(gate->GetMaxRetryCount(), 1) << "NumberOfFailsAllowed once the challenge exists";

    // Digits arrive one at a time as one-character strings, as a keypad would send them. The
    // fourth completes the year without an OK press, and with one attempt allowed this failure
    // ends the gate.
    for (char c : std::string("1111")) gate->OnButtonReleased(std::string(1, c), "");
    // The outcome is not delivered within the last digit's call, so frames have to run before the
    // hook and the result are checked.
    Frames(70);
    // Cancelled is what the view still holds while the hook runs; Failed replaces it only
    // afterwards, as the next check shows.
    EXPECT_EQ(view->Hooks, std::vector<std::string>{"failed while the view's result is Cancelled"});
    EXPECT_EQ(view->Result(), AgeGateChallengeResult::Failed);
    view->CloseView({});
}

TEST_F(LegacyGateTest, TheSequenceScreensLengthAppliesToItsQuestion) {
    Engine::GameObject* root = Engine::GameObject::Create("SequenceGate");
    root->SetActive(false);
    auto* view = root->AddComponent<Legacy::Views::SequenceAgeGateView>();
    // Set while the object is still inactive and before loading, because the question is created
    // with this length: 6 gives an answer of six characters.
    view->InputLength = 6;
    root->SetActive(true);
    AgeGateBuilder builder;
    view->OnViewLoaded(builder.CreateFlowParameters());
    const auto* sequence = dynamic_cast<SequenceChallenge*>(view->Gate()->Challenge.get());
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->Answer().size(), 6u);
    view->CloseView({});
}

}  // namespace
