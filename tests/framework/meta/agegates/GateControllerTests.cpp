// The gate controller over a keypad and labels without a styled view UI (as
// the older keypad screens run it): the messages and their delays, the
// keypad locked while one shows, input rules, the observer's order, and the
// mixed-audience gate's three-digit age with its validate look.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/timing/TimingPlayerLoop.h"
#include "framework/meta/agegates/AgeChallenges.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/AgeGateLabels.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/agegates/MixedAudienceAgeGate.h"
#include "framework/meta/agegates/NumberChallenges.h"
#include "framework/meta/agegates/UserInfo.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::AgeGates;
using Tamsel::UI::TUIText;

/// A question whose answer is "12", with a chosen message delay.
class TwelveChallenge final : public AgeGateChallenge, public IAnswerableChallenge {
public:
    // A negative delay leaves the choice to the gate, which then uses its own delay of one second.
    // There is no layout, so Construct gets null.
    explicit TwelveChallenge(float delay, int maxInput = -1, std::string answer = "12")
        : m_Answer(std::move(answer)), m_MaxInput(maxInput) {
        Construct(nullptr);
        MessageDisplayDelayDuration = delay;
    }
    const std::string& Answer() const override { return m_Answer; }
    int MaxInputLength() const override { return m_MaxInput; }
    void Attempt(const std::string& input, const OnResponse& onResponse) override {
        // Only input of the answer's length reaches the base class, which judges it. Anything else
        // returns without a response and without counting, so "1" can still grow into "12".
        if (input.size() == m_Answer.size()) AgeGateChallenge::Attempt(input, onResponse);
    }
    // The question stays the same after a reset, so "12" remains the right answer on the retry and
    // the counter is the only sign that a new question was asked.
    void Reset() override {
        ++Resets;
        Prompt = "6 x 2 = ?";
    }
    bool IsValidResponse(const std::string& input) override { return input == m_Answer; }
    int Resets = 0;

private:
    std::string m_Answer;
    int m_MaxInput;
};

// The callbacks write to one shared list, so a test can compare their order and not just whether
// each was called.
struct RecordingObserver final : IAgeGateChallengeObserver {
    std::vector<std::string> Calls;
    void OnChallengeAttempted(AgeGate&, const std::string& input) override { Calls.push_back("attempted " + input); }
    void OnChallengePresented(AgeGate&) override { Calls.push_back("presented"); }
    void OnChallengeResponseReceived(AgeGate&, AgeGateChallengeResponse response) override {
        Calls.push_back("response " + std::string(Engine::EnumName(response)));
    }
};

class GateControllerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAgeGateTypes();
        Tamsel::Timing::TimingPlayerLoop::Updated();
        // The shared user info outlives a test, so it is reset on both sides: a birth year saved
        // by one gate must not reach the next test.
        UserInfo::ResetShared();
    }
    void TearDown() override {
        UserInfo::ResetShared();
        AgeGateTelemetry::ClearAgeGateTelemetry();
        EngineTest::TearDown();
    }

    /// A gate object with a keypad (no buttons) and labels below it.
    template <typename Gate = AgeGate>
    Gate* MakeGate() {
        // The gate is handed neither the keypad nor the labels and has to find them below its
        // object. It is added last so that both are in place whenever it looks. The fixture's
        // pointers refer to the gate made last.
        Engine::GameObject* root = Engine::GameObject::Create("Gate");
        keypad = Engine::GameObject::Create("Keypad")->AddComponent<AgeGateKeypad>();
        keypad->transform()->SetParent(root->transform());
        labels = Engine::GameObject::Create("Labels")->AddComponent<AgeGateLabels>();
        labels->transform()->SetParent(root->transform());
        input = Text("Input");
        labels->SetTexts(Text("Title"), Text("Prompt"), input);
        return root->AddComponent<Gate>();
    }
    static TUIText* Text(const std::string& name) { return Engine::GameObject::Create(name)->AddComponent<TUIText>(); }
    void Type(const std::string& digits) {
        // Raises the release event once for each digit and gives no localised text, so the plain
        // digit is shown. The event is raised directly, which means that a locked keypad does not
        // stop it; the gate must refuse the input itself.
        for (char c : digits) keypad->ButtonReleased.Invoke(std::string(1, c), "");
    }

    AgeGateKeypad* keypad = nullptr;
    AgeGateLabels* labels = nullptr;
    TUIText* input = nullptr;
};

TEST_F(GateControllerTest, AWrongAnswerShowsTryForTheDelayWithTheKeypadLockedThenAsksAgainThenFails) {
    struct Case {
        float challengeDelay;
        float expectedDelay;
    };
    // A challenge's own delay of 2.5 s is used as it stands, while a negative one gives way to the
    // gate's 1 s.
    for (const Case& c : {Case{2.5f, 2.5f}, Case{-1.0f, 1.0f}}) {
        AgeGate* gate = MakeGate();
        auto challenge = std::make_unique<TwelveChallenge>(c.challengeDelay);
        // The plain pointer is taken before ownership moves to the gate. It stays usable because
        // the gate keeps this challenge until the end of the loop.
        TwelveChallenge* twelve = challenge.get();
        gate->SetChallenge(std::move(challenge));
        gate->InitializeChallenge();
        std::vector<AgeGateChallengeResult> results;
        gate->ResultReceived.Add(Tamsel::Delegate<void(AgeGateChallengeResult)>(
            &results, [&](AgeGateChallengeResult r) { results.push_back(r); }));

        Type("1");
        EXPECT_EQ(labels->UserInput(), "1") << "a short answer is left to grow";
        Type("3");
        EXPECT_EQ(labels->UserInput(), "AGEGATE_TRY");
        EXPECT_FALSE(keypad->IsInteractable());
        const int resets = twelve->Resets;
        // The fixture's frames are taken as 60 a second. A delay of 2.5 s is 150 frames, so the
        // checks come after 144 and 156; for 1 s they come after 54 and 66. The six frames on
        // either side absorb rounding.
        Frames(static_cast<int>(c.expectedDelay * 60.0f) - 6);
        EXPECT_EQ(twelve->Resets, resets) << "still showing the message at delay " << c.challengeDelay;
        Frames(12);
        EXPECT_EQ(twelve->Resets, resets + 1) << "a new question after " << c.expectedDelay << " s";
        EXPECT_EQ(labels->UserInput(), "");
        EXPECT_TRUE(keypad->IsInteractable());

        // This is the second wrong answer. The failure message appears at once, but listeners hear
        // the result only after the same delay, so a screen that closes on the result does not cut
        // the message short.
        Type("99");
        EXPECT_EQ(labels->UserInput(), "AGEGATE_FAIL");
        EXPECT_TRUE(results.empty()) << "the result waits for the message";
        Frames(static_cast<int>(c.expectedDelay * 60.0f) + 6);
        EXPECT_EQ(results, std::vector<AgeGateChallengeResult>{AgeGateChallengeResult::Failed});
        EXPECT_EQ(gate->Challenge->AttemptsCount, 2);
        // The gate goes away before the next case builds its own, and before the local list that
        // its result handler writes to.
        Engine::Object::DestroyImmediate(gate->gameObject());
    }
}

TEST_F(GateControllerTest, ARightAnswerShowsValidThenSucceedsAndWithoutMessagesTheInputStays) {
    AgeGate* gate = MakeGate();
    gate->SetShowResultMessage(false);
    gate->SetChallenge(std::make_unique<TwelveChallenge>(-1.0f));
    gate->InitializeChallenge();
    std::vector<AgeGateChallengeResult> results;
    gate->ResultReceived.Add(Tamsel::Delegate<void(AgeGateChallengeResult)>(
        &results, [&](AgeGateChallengeResult r) { results.push_back(r); }));
    Type("12");
    EXPECT_EQ(labels->UserInput(), "12") << "no message: the input stays visible";
    EXPECT_FALSE(keypad->IsInteractable());
    // Turning the message off does not turn the delay off: the keypad stays locked and the result
    // still comes after about 60 frames, which 70 cover.
    Frames(70);
    EXPECT_EQ(results, std::vector<AgeGateChallengeResult>{AgeGateChallengeResult::Success});
}

TEST_F(GateControllerTest, BackspaceAndTheInputLimit) {
    AgeGate* gate = MakeGate();
    // The answer has three digits, so the two typed below are not judged and backspace can be
    // tested by itself.
    gate->SetChallenge(std::make_unique<TwelveChallenge>(-1.0f, 4, "999"));
    gate->Backspace();
    EXPECT_EQ(gate->GetUserInput(), "");
    EXPECT_EQ(labels->UserInput(), "");

    // The event carries the plain digit for judging and the localised one for display. Backspace
    // has to shorten both texts by one digit; the Arabic digits take two bytes each in UTF-8, so
    // removing a single byte would leave a broken character.
    keypad->ButtonReleased.Invoke("1", "١");
    keypad->ButtonReleased.Invoke("3", "٣");
    gate->Backspace();
    EXPECT_EQ(gate->GetUserInput(), "1");
    EXPECT_EQ(labels->UserInput(), "١") << "the localised digit is shown";

    gate->SetShowResultMessage(false);  // the judged input stays
    // A new challenge starts with empty input: had the "1" from before stayed, the result below
    // would be "1199".
    gate->SetChallenge(std::make_unique<BirthYearChallenge>(nullptr));
    Type("19999");
    EXPECT_EQ(gate->GetUserInput(), "1999") << "a fifth digit is ignored at MaxInputLength 4";
}

TEST_F(GateControllerTest, TheObserverSeesOneQuestionInOrder) {
    AgeGate* gate = MakeGate();
    auto observer = std::make_shared<RecordingObserver>();
    // The observer is set before the question is asked, otherwise "presented" would be missed.
    gate->ChallengeObserver = observer;
    gate->SetChallenge(std::make_unique<TwelveChallenge>(-1.0f));
    gate->InitializeChallenge();
    Type("1");
    Type("2");
    const std::vector<std::string> expected = {"presented", "attempted 12", "response Success"};
    EXPECT_EQ(observer->Calls, expected) << "attempted only for a full-length answer";
}

TEST_F(GateControllerTest, ChallengeTypesByExactName) {
    // The accepted name and the enumeration's own name differ for the dropdown:
    // "DropdownChallenge" works, while "YearDropdownGate" falls back to Default. "Age" cannot be
    // chosen by name either.
    const std::vector<std::pair<std::string, AgeGateChallengeType>> cases = {
        {"DropdownChallenge", AgeGateChallengeType::YearDropdownGate},
        {"YearDropdownGate", AgeGateChallengeType::Default},
        {"multiplication", AgeGateChallengeType::Default},
        {"Multiplication", AgeGateChallengeType::Multiplication},
        {"Age", AgeGateChallengeType::Default},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(AgeGate::GetChallengeType(name), type) << name;
}

TEST_F(GateControllerTest, EachTypeBuildsItsChallengeAndTheMixedAudienceTypeAsksAnAge) {
    AgeGate* gate = MakeGate();
    // The flag has to be set first, because the challenge receives it when it is created.
    gate->SetSaveBirthYear(true);
    auto birthYear = gate->CreateChallenge(AgeGateChallengeType::BirthYear);
    auto* year = dynamic_cast<BirthYearChallenge*>(birthYear.get());
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->AdultAge, 18);
    EXPECT_TRUE(year->MixedAudienceChallenge) << "the gate's save flag";
    EXPECT_NE(dynamic_cast<MixedAudienceChallenge*>(gate->CreateChallenge(AgeGateChallengeType::Age).get()), nullptr);
    EXPECT_NE(dynamic_cast<MixedAudienceChallenge*>(
                  gate->CreateChallenge(AgeGateChallengeType::CustomMixedAudienceGate).get()),
              nullptr);
    // Default is no empty choice: the gate builds the spelled-out digit sequence for it.
    EXPECT_NE(dynamic_cast<SequenceChallenge*>(gate->CreateChallenge(AgeGateChallengeType::Default).get()), nullptr);
}

// ----- Mixed audience -----

class MixedAudienceTest : public GateControllerTest {
protected:
    MixedAudienceAgeGate* MakeMixedGate() {
        MixedAudienceAgeGate* gate = MakeGate<MixedAudienceAgeGate>();
        auto* validate = Engine::GameObject::Create("Validate")->AddComponent<Tamsel::UI::TUIButton>();
        auto* image = validate->gameObject()->AddComponent<Tamsel::UI::TUIImage>();
        // The grey is set before the image is given to the gate, so there is a known first look to
        // go back to. The validated look has no pictures and differs by its green colour alone.
        image->setColor({0.5f, 0.5f, 0.5f, 1.0f});
        clear = Engine::GameObject::Create("Clear")->AddComponent<Tamsel::UI::TUIButton>();
        gate->SetButtons(clear, validate, image);
        gate->SetValidatedLook(nullptr, nullptr, {0.2f, 0.8f, 0.4f, 1.0f});
        gate->SetChallengeType(AgeGateChallengeType::Age);
        // Activation comes last because it builds the challenge from the type and needs the
        // buttons and the look in place.
        gate->ActivateChallenge();
        return gate;
    }
    Tamsel::UI::TUIButton* clear = nullptr;
};

TEST_F(MixedAudienceTest, TheCheckMarkTurnsValidAfterTheDelayOrAtOnceAtThreeDigits) {
    MixedAudienceAgeGate* gate = MakeMixedGate();
    Type("4");
    Type("5");
    EXPECT_FALSE(gate->IsValidateButtonActive());
    // Even a delay of 0 s does not act inside the key press; it takes effect once frames have run,
    // which is why the check above still finds the first look.
    Frames(2);
    EXPECT_TRUE(gate->IsValidateButtonActive()) << "after the configured delay (0 s)";

    clear->Released.InvokeWhile([] { return true; }, clear);
    EXPECT_FALSE(gate->IsValidateButtonActive()) << "clearing restores the initial look";
    EXPECT_EQ(gate->GetUserInput(), "");

    // 123 is over the maximum age of 114, yet the mark turns valid. The look shows only that the
    // input can be submitted and says nothing about the answer.
    Type("123");
    EXPECT_TRUE(gate->IsValidateButtonActive()) << "at once at three digits";
    EXPECT_FALSE(keypad->IsInteractable()) << "locked at three digits";
    // The key event gets past the keypad's lock, so this shows that the gate also refuses a fourth
    // digit. Removing one leaves "12", which can grow again, and the keypad opens.
    Type("4");
    EXPECT_EQ(gate->GetUserInput(), "123");
    gate->Backspace();
    EXPECT_TRUE(keypad->IsInteractable());
}

TEST_F(MixedAudienceTest, AnAgeInRangePassesAndIsSavedAsABirthYearAndOneOutOfRangeFails) {
    auto events = Tamsel::Analytics::RecordingEventHandler::Install();
    struct Case {
        std::string age;
        AgeGateChallengeResult result;
        std::string userType;
    };
    for (const Case& c :
         {Case{"0", AgeGateChallengeResult::Success, "False"}, Case{"114", AgeGateChallengeResult::Success, "True"},
          Case{"115", AgeGateChallengeResult::Failed, "False"}}) {
        // Without this reset the birth year saved by the case before would still be there, and the
        // user type of the failing case would depend on it.
        UserInfo::ResetShared();
        MixedAudienceAgeGate* gate = MakeMixedGate();
        std::vector<AgeGateChallengeResult> results;
        gate->ResultReceived.Add(Tamsel::Delegate<void(AgeGateChallengeResult)>(
            &results, [&](AgeGateChallengeResult r) { results.push_back(r); }));
        Type(c.age);
        // Typing alone does not judge an age, so the test submits it explicitly, in place of the
        // validate button.
        gate->AttemptChallenge(gate->GetUserInput());
        Frames(70);
        EXPECT_EQ(results, std::vector<AgeGateChallengeResult>{c.result}) << c.age;
        if (c.result == AgeGateChallengeResult::Success) {
            // The age is stored as a year: 0 gives the current year and 114 the year 114 years
            // earlier.
            EXPECT_EQ(UserInfo::Shared().BirthYear, CurrentLocalYear() - std::stoi(c.age)) << c.age;
        }
        Engine::Object::DestroyImmediate(gate->gameObject());
        const auto userType = events->EventsNamed("AgeGate.UserType");
        ASSERT_FALSE(userType.empty());
        // One recorder runs through the three cases and keeps their events, so only the last one
        // belongs to the current case.
        EXPECT_EQ(userType.back().Parameters.at("result"), c.userType) << c.age;
    }
    Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(events);
}

TEST(UserInfoTest, AgesAndTheUnderageRule) {
    EXPECT_THROW(UserInfo::GetAgeInYears(-1), Tamsel::ArgumentOutOfRangeException);
    // EXPECT_THROW above checks only the type, so the call is repeated to read the message. If
    // nothing were thrown here, the check above would already have failed.
    try {
        UserInfo::GetAgeInYears(-1);
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "birthYear cannot be negative.");
    }
    EXPECT_EQ(UserInfo::GetAgeInYears(CurrentLocalYear()), 0);
    UserInfo info;
    // At 30 the user still counts as under age while the adult age is 0, because 0 means that no
    // limit has been set. With 18 the ages are compared, and 30 is adult.
    info.BirthYear = CurrentLocalYear() - 30;
    EXPECT_TRUE(info.IsUnderage()) << "always under age while AdulthoodAge is 0";
    info.AdulthoodAge = 18;
    EXPECT_FALSE(info.IsUnderage());
    EXPECT_THROW(info.Load(nullptr), Tamsel::ArgumentNullException);
}

}  // namespace
