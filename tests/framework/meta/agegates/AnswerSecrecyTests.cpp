// No answer leaves a gate: every kind of challenge is run to success and to
// failure with the log and a telemetry recorder attached, and neither holds
// the typed input, the expected answer, a year or age entered or the access
// code. The exit gate's two "correct answer" fields name the picture asked
// for, the one exception.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/meta/agegates/AccessCodeAgeGate.h"
#include "framework/meta/agegates/AccessCodeChallenge.h"
#include "framework/meta/agegates/AgeChallenges.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/agegates/NumberChallenges.h"
#include "framework/meta/agegates/PictureChallenges.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/meta/agegates/ChallengeTestSupport.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::AgeGates;

/// A wrong input of the answer's length.
std::string WrongInput(const std::string& answer) {
    std::string wrong = answer;
    wrong[0] = wrong[0] == '9' ? '8' : static_cast<char>(wrong[0] + 1);
    return wrong;
}

class AnswerSecrecyTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Events = Tamsel::Analytics::RecordingEventHandler::Install();
        m_Log = std::make_unique<Engine::ScopedLogCapture>();
    }
    void TearDown() override {
        m_Log.reset();
        Tamsel::Analytics::TamselTelemetry::RemoveEventHandler(m_Events);
        AgeGateTelemetry::ClearAgeGateTelemetry();
        AccessCodeAgeGate::ResetAccessCode();
        EngineTest::TearDown();
    }

    /// Tries every input and remembers it as a secret.
    void Run(AgeGateChallenge& challenge, const std::vector<std::string>& inputs) {
        for (const std::string& input : inputs) {
            m_Secrets.push_back(input);
            challenge.Attempt(input, [](AgeGateChallengeResponse) {});
        }
    }

    /// Every secret found in the log or in an event's name or values,
    /// except the exit gate's two picture fields.
    std::vector<std::string> Leaks() const {
        std::vector<std::string> leaks;
        auto check = [&](const std::string& where, const std::string& text) {
            for (const std::string& secret : m_Secrets)
                if (secret.size() >= 2 && text.find(secret) != std::string::npos)
                    leaks.push_back(where + ": " + secret);
        };
        for (const auto& entry : m_Log->log().Entries()) check("log", entry.message);
        for (const auto& event : m_Events->Events()) {
            check("event name", event.Name);
            for (const auto& [key, value] : event.Parameters)
                if (key != "attempt1_correct_answer" && key != "attempt2_correct_answer")
                    check(event.Name + "." + key, value);
        }
        return leaks;
    }

    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> m_Events;
    std::unique_ptr<Engine::ScopedLogCapture> m_Log;
    std::vector<std::string> m_Secrets;
};

TEST_F(AnswerSecrecyTest, NoKindOfChallengeLogsOrReportsAnAnswer) {
    const int year = CurrentLocalYear();
    AgeGateTesting::FakeLayout layout(4);
    AgeGateTesting::FakeLayout shirts(3, true);

    MultiplicationChallenge multiplication(&layout);
    for (int i = 0; i < 50 && multiplication.Answer().size() < 2; ++i) multiplication.Reset();
    m_Secrets.push_back(multiplication.Answer());
    Run(multiplication, {WrongInput(multiplication.Answer()), multiplication.Answer()});

    SequenceChallenge sequence(&layout, nullptr);
    m_Secrets.push_back(sequence.Answer());
    Run(sequence, {WrongInput(sequence.Answer()), sequence.Answer()});

    ShapeChallenge shape(&layout, nullptr);
    shape.EnableUI();
    shape.Reset();
    m_Secrets.push_back(shape.Answer());
    Run(shape, {"NotAShape", shape.Answer()});

    ExitGateChallenge exit(&shirts, {"APPLE", "CLOUD", "FLOWER", "HEART", "HOUSE", "LEAF", "AIRPLANE", "STAR", "SUN"});
    exit.EnableUI();
    exit.Reset();
    Run(exit, {"Wrong", exit.CorrectPicture()});

    BirthYearChallenge birthYear(&layout);
    Run(birthYear, {std::to_string(year - 3), std::to_string(year - 40)});

    MixedAudienceChallenge age(&layout);
    Run(age, {"113", "115"});

    Tamsel::Flow::ParameterDictionary range{{"AgeRange", 100}, {"MinimumAge", 18}};
    DropdownChallenge dropdown(&layout, &range);
    Run(dropdown, {std::to_string(year - 2), std::to_string(year - 50)});

    AccessCodeAgeGate::SetAccessCode("73519");
    m_Secrets.push_back("73519");
    AccessCodeAgeGate::SetAccessCode("7351x");
    AccessCodeAgeGate::SetAccessCode("73519");
    AccessCodeChallenge accessCode(&layout);
    accessCode.SetMaxRetryCount(2);
    Run(accessCode, {"73518", "73519"});

    ASSERT_GE(m_Events->EventsNamed("AttemptGate").size(), 10u) << "the attempts were reported";
    EXPECT_EQ(Leaks(), std::vector<std::string>{});
}

}  // namespace
