// The gate challenges: their questions, how they judge answers, retries and
// failures, and the layouts and pictures they write on the gate screen.
#include <algorithm>
#include <any>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "framework/core/Exceptions.h"
#include "framework/meta/agegates/AccessCodeAgeGate.h"
#include "framework/meta/agegates/AccessCodeChallenge.h"
#include "framework/meta/agegates/AgeChallenges.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/agegates/NumberChallenges.h"
#include "framework/meta/agegates/PictureChallenges.h"
#include "tests/framework/meta/agegates/ChallengeTestSupport.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::AgeGates;
using AgeGateTesting::FakeLayout;
using Response = AgeGateChallengeResponse;

/// The challenge's response to one input, none when it gave no response.
std::optional<Response> Try(AgeGateChallenge& challenge, const std::string& input) {
    // The callback writes to this local by reference, so the helper only works for a challenge
    // that answers inside Attempt. An empty result means the callback had not run by the time
    // Attempt returned.
    std::optional<Response> heard;
    challenge.Attempt(input, [&](Response response) { heard = response; });
    return heard;
}

/// A wrong input of the answer's length.
std::string Wrong(const std::string& answer) {
    // Only the first character changes, because a challenge that judges at the answer's length
    // would ignore a shorter or longer input. "12" becomes "22" and "90" becomes "80". A 9 steps
    // down since the character after '9' is no digit. The answer must not be empty.
    std::string wrong = answer;
    wrong[0] = wrong[0] == '9' ? '8' : static_cast<char>(wrong[0] + 1);
    return wrong;
}

// The telemetry bag and the access code are static, so each test would otherwise pass its gate
// type or code on to the next one. Both are cleared before the engine fixture is taken down.
class ChallengeTest : public EngineTesting::EngineTest {
protected:
    void TearDown() override {
        AgeGateTelemetry::ClearAgeGateTelemetry();
        AccessCodeAgeGate::ResetAccessCode();
        EngineTest::TearDown();
    }
};

TEST_F(ChallengeTest, MultiplicationAnswersComeFromTheTablesAndNeverRepeatInARow) {
    // Each product is two or ten times one of 2, 3, 4, 6, 7, 8 and 9, which is why 10 and 50 are
    // missing from the list.
    const std::set<std::string> products{"4",  "6",  "8",  "12", "14", "16", "18",
                                         "20", "30", "40", "60", "70", "80", "90"};
    MultiplicationChallenge challenge(nullptr);
    std::set<std::string> seen;
    // The constructor has already drawn a question, so the first Reset is compared with that one
    // too.
    std::string previous = challenge.Answer();
    for (int i = 0; i < 1000; ++i) {
        challenge.Reset();
        // The assertions in this loop end the test at the first bad draw instead of reporting up
        // to a thousand of them.
        ASSERT_TRUE(products.count(challenge.Answer())) << challenge.Answer();
        ASSERT_NE(challenge.Answer(), previous) << "draw " << i;
        previous = challenge.Answer();
        seen.insert(previous);
        ASSERT_NE(challenge.Prompt.find(" x "), std::string::npos);
        ASSERT_EQ(challenge.Prompt.substr(challenge.Prompt.size() - 4), " = ?");
    }
    // The check works in both directions: a missing product fails here, and a foreign one has
    // already failed inside the loop. It relies on chance, but with 14 products and fairly even
    // draws a miss in 1,000 is vanishingly rare.
    EXPECT_EQ(seen, products) << "every product turns up in 1,000 draws";
}

TEST_F(ChallengeTest, MultiplicationJudgesOnlyAtTheAnswersLength) {
    MultiplicationChallenge challenge(nullptr);
    // The products 4, 6 and 8 have one digit and could not show a half-typed answer, so questions
    // are redrawn until the answer has two. The bound keeps a broken draw from looping forever,
    // and the assertion below then reports it.
    for (int i = 0; i < 50 && challenge.Answer().size() != 2; ++i) challenge.Reset();
    ASSERT_EQ(challenge.Answer().size(), 2u);
    EXPECT_EQ(Try(challenge, challenge.Answer().substr(0, 1)), std::nullopt) << "a first digit waits for the second";
    EXPECT_EQ(challenge.AttemptsCount, 0);
    EXPECT_EQ(Try(challenge, challenge.Answer()), Response::Success);
    // A right answer counts as an attempt as well, while the single digit before it left the count
    // at 0.
    EXPECT_EQ(challenge.AttemptsCount, 1);
}

TEST_F(ChallengeTest, MultiplicationShowsLocalisedDigitsAndJudgesPlainOnes) {
    // Texts exist for 0, 1 and 2 only. That lets 10 be translated digit by digit, "1" and then
    // "0", while 3 has to take the fallback.
    AgeGateTesting::ScopedTexts texts({{"AGEGATE_DIGIT_0", "٠"},
                                       {"AGEGATE_DIGIT_1", "١"},
                                       {"AGEGATE_DIGIT_2", "٢"},
                                       {"AGEGATE_MULTIPLICATION", "Solve"}});
    EXPECT_EQ(MultiplicationChallenge::LocalizeNumber(10), "١٠");
    EXPECT_EQ(MultiplicationChallenge::LocalizeNumber(3), "3") << "no text for the digit: the plain number";
    MultiplicationChallenge challenge(nullptr);
    EXPECT_EQ(challenge.Title, "Solve");
    // The answer must stay in plain digits even when the question is shown in localised ones,
    // because it is compared with the plain digits of the input.
    EXPECT_TRUE(std::all_of(challenge.Answer().begin(), challenge.Answer().end(), ::isdigit));
}

TEST_F(ChallengeTest, LocalizedNumbersFallBackToPlainDigitsWithoutTexts) {
    // Two separate fallbacks are covered: first no text service at all, then a service that lacks
    // the keys. The first check has to come before the scoped texts are installed.
    EXPECT_EQ(MultiplicationChallenge::LocalizeNumber(70), "70") << "no service";
    AgeGateTesting::ScopedTexts texts({});
    EXPECT_EQ(MultiplicationChallenge::LocalizeNumber(70), "70") << "no texts";
}

TEST_F(ChallengeTest, SequenceSpellsFourDigitsAndTakesALeadingZero) {
    AgeGateTesting::ScopedTexts texts({{"AGEGATE_0", "zero"},
                                       {"AGEGATE_1", "one"},
                                       {"AGEGATE_2", "two"},
                                       {"AGEGATE_3", "three"},
                                       {"AGEGATE_4", "four"},
                                       {"AGEGATE_5", "five"},
                                       {"AGEGATE_6", "six"},
                                       {"AGEGATE_7", "seven"},
                                       {"AGEGATE_8", "eight"},
                                       {"AGEGATE_9", "nine"}});
    SequenceChallenge challenge(nullptr, nullptr);
    // Redraws until the answer starts with 0, about one question in ten if the digits are drawn
    // evenly. This is the telling case: kept as a number, 0123 would shrink to three digits and
    // could not be matched at length four.
    for (int i = 0; i < 500 && challenge.Answer()[0] != '0'; ++i) challenge.Reset();
    ASSERT_EQ(challenge.Answer()[0], '0');
    ASSERT_EQ(challenge.Answer().size(), 4u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The two checks below make sure that no separator is left after the last word.
    EXPECT_EQ(challenge.Prompt.rfind("zero, ", 0), 0u) << challenge.Prompt;
    EXPECT_NE(challenge.Prompt.back(), ' ');
    EXPECT_NE(challenge.Prompt.back(), ',');
    EXPECT_EQ(Try(challenge, challenge.Answer().substr(0, 3)), std::nullopt);
    EXPECT_EQ(Try(challenge, challenge.Answer()), Response::Success);
    // The test writes nothing to the bag itself, so the value shows that the challenge records its
    // own gate type.
    EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::GateType), "Sequence");
}

TEST_F(ChallengeTest, TwoWrongAnswersGiveRetryThenFail) {
    MultiplicationChallenge multiplication(nullptr);
    SequenceChallenge sequence(nullptr, nullptr);
    for (AgeGateChallenge* challenge : std::vector<AgeGateChallenge*>{&multiplication, &sequence}) {
        // The list holds base pointers, which do not offer the answer, so a cross-cast to the
        // other interface is needed. It works because both challenges derive from both types.
        const std::string answer = dynamic_cast<IAnswerableChallenge*>(challenge)->Answer();
        // No retry count is set here, so the default is under test: the first wrong answer leaves
        // one more try and the second ends the gate. Both answers are given to the same challenge
        // without a Reset in between.
        EXPECT_EQ(Try(*challenge, Wrong(answer)), Response::Retry);
        EXPECT_EQ(Try(*challenge, Wrong(answer)), Response::Fail);
        EXPECT_EQ(challenge->AttemptsCount, 2);
        EXPECT_EQ(challenge->FailedAttemptsCount, 2);
    }
}

TEST_F(ChallengeTest, ShapesGiveEveryButtonItsOwnShapeAndTint) {
    FakeLayout layout(4);
    ShapeChallenge challenge(&layout, nullptr);
    // The question is chosen from what the buttons show, so the constructor leaves the answer
    // empty until EnableUI has taken the buttons from the layout.
    EXPECT_TRUE(challenge.Answer().empty()) << "no question before the buttons are known";
    challenge.EnableUI();
    EXPECT_TRUE(layout.Layouts["shape"]);
    for (int round = 0; round < 20; ++round) {
        challenge.Reset();
        std::set<std::string> pictures;
        // The red channel alone tells the tints apart: 0.0 for black, 0.6 for grey and 1.0 for
        // white. There are three tints for four buttons, so only the first three can be expected
        // to differ.
        std::set<float> firstThreeTints;
        int answers = 0;
        for (std::size_t i = 0; i < layout.Buttons.size(); ++i) {
            const auto& button = *layout.Buttons[i];
            pictures.insert(button.Picture);
            if (i < 3) firstThreeTints.insert(button.Tint.r);
            // Adds 1 for a button whose text equals the answer. The sum must be exactly 1, since 0
            // would leave the question without a right button and 2 would make it ambiguous.
            answers += button.Text == challenge.Answer();
            // Cuts the folder off the picture path, so "Sprites/Heart" gives "Heart", and the
            // button's text must end with that word. A text shorter than the shape's name would
            // make the subtraction wrap and substr throw, which also fails the test.
            const std::string shape = button.Picture.substr(std::string("Sprites/").size());
            EXPECT_EQ(button.Text.substr(button.Text.size() - shape.size()), shape) << "the text names the picture";
        }
        EXPECT_EQ(pictures,
                  (std::set<std::string>{"Sprites/Circle", "Sprites/Heart", "Sprites/Square", "Sprites/Triangle"}));
        EXPECT_EQ(firstThreeTints.size(), 3u) << "black, grey and white on the first three";
        EXPECT_EQ(answers, 1);
    }
    const std::string answer = challenge.Answer();
    // No texts are installed in this test, so the title shows the text key itself, built from the
    // answer.
    EXPECT_EQ(challenge.Title, "AGEGATE_SHAPE_" + answer);
    EXPECT_EQ(Try(challenge, ""), std::nullopt);
    EXPECT_EQ(Try(challenge, answer), Response::Success);
    challenge.DisableUI();
    EXPECT_FALSE(layout.Layouts["shape"]);
}

TEST_F(ChallengeTest, ShapeTintsAndPictures) {
    EXPECT_EQ(ShapeChallenge::ShapeTexturePath(Shapes::Triangle), "Sprites/Triangle");
    const Engine::Color grey = ShapeChallenge::ColourTint(Colours::Grey);
    EXPECT_FLOAT_EQ(grey.r, 0.6f);
    EXPECT_FLOAT_EQ(ShapeChallenge::ColourTint(Colours::Black).r, 0.0f);
    EXPECT_FLOAT_EQ(ShapeChallenge::ColourTint(Colours::White).g, 1.0f);
}

TEST_F(ChallengeTest, ShapeImageAsksWithItsOwnKeysAndSkipsHiddenButtons) {
    FakeLayout layout(5);
    // The button is hidden before EnableUI because that is when the challenge gathers its buttons.
    // Of the five, four are taken, and the hidden one must not even get a text.
    layout.Buttons[4]->Active = false;
    ShapeImageChallenge challenge(&layout, nullptr);
    challenge.EnableUI();
    EXPECT_TRUE(layout.Layouts["shapeImage"]);
    EXPECT_EQ(challenge.ShapeButtons.size(), 4u);
    EXPECT_TRUE(layout.Buttons[4]->Text.empty());
    EXPECT_EQ(challenge.Title, "AGEGATE_SHAPE_" + challenge.Answer() + "_2");
    EXPECT_EQ(challenge.TopTitle, "AGEGATE_SHAPE_TITLE");
    // The layout is called "shapeImage", but the gate type reported to telemetry is plain "Shape".
    EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::GateType), "Shape");
}

TEST_F(ChallengeTest, ExitGateAllowsTwoAttemptsWhateverIsSet) {
    FakeLayout layout(3, true);
    ExitGateChallenge challenge(&layout,
                                {"APPLE", "CLOUD", "FLOWER", "HEART", "HOUSE", "LEAF", "AIRPLANE", "STAR", "SUN"});
    challenge.EnableUI();
    challenge.Reset();
    // The call is accepted without effect: the limit stays at 2, which matches the two telemetry
    // properties that hold the correct answers of a first and a second attempt.
    challenge.SetMaxRetryCount(5);
    EXPECT_EQ(challenge.MaxRetryCount(), 2);
    const std::string first = challenge.CorrectPicture();
    EXPECT_EQ(challenge.Title, "AGEGATE_TSHIRT_" + first);
    EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::FirstAttemptCorrectAnswer), first);
    EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::SecondAttemptCorrectAnswer), "NoAttempt");
    // "Wrong" is not among the pictures, so this attempt fails whichever one was drawn. It must
    // also play the fail feedback once and fade the shirt on the button.
    EXPECT_EQ(Try(challenge, "Wrong"), Response::Retry);
    EXPECT_EQ(layout.FailFeedbacks, 1);
    EXPECT_FLOAT_EQ(layout.Buttons[0]->ShirtAlpha, ExitGateChallenge::AnsweredAlpha);
    // Reset draws the question for the second try. Only now does the second property change from
    // "NoAttempt" to a picture, so a gate solved at once would keep the placeholder.
    challenge.Reset();
    EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::SecondAttemptCorrectAnswer), challenge.CorrectPicture());
    EXPECT_EQ(Try(challenge, "Wrong"), Response::Fail);
    EXPECT_EQ(challenge.AttemptsCount, 2);
}

TEST_F(ChallengeTest, ExitGateShowsOnlyTheConfiguredPictures) {
    FakeLayout layout(3, true);
    Engine::ScopedLogCapture log;
    // Four names leave two pictures: "apple" matches Apple, "Sun" and "SUN" are the same one, and
    // "moon" is unknown. With three buttons to fill, one picture has to appear twice.
    ExitGateChallenge challenge(&layout, {"apple", "Sun", "SUN", "moon"});
    challenge.EnableUI();
    challenge.Reset();
    // The second Reset is there for the log check below, which would find two reports if the names
    // were looked up and reported again for each question.
    challenge.Reset();
    std::set<std::string> pictures;
    for (const auto& button : layout.Buttons) pictures.insert(button->ShirtPicture);
    EXPECT_EQ(pictures, (std::set<std::string>{"Sprites/ExitGate/Apple", "Sprites/ExitGate/Sun"}))
        << "names ignore case, repeat the last picture once the list runs out";
    EXPECT_TRUE(challenge.CorrectPicture() == "Apple" || challenge.CorrectPicture() == "Sun");
    int reports = 0;
    for (const auto& entry : log.log().Entries()) reports += entry.message.find("\"moon\"") != std::string::npos;
    EXPECT_EQ(reports, 1) << "an unknown name is reported once per gate";
    EXPECT_EQ(Try(challenge, challenge.CorrectPicture()), Response::Success);
    EXPECT_EQ(layout.FailFeedbacks, 0);
}

TEST_F(ChallengeTest, ExitGateWithoutKnownPicturesAsksNothing) {
    FakeLayout layout(3, true);
    ExitGateChallenge challenge(&layout, {"moon"});
    challenge.EnableUI();
    challenge.Reset();
    EXPECT_TRUE(challenge.CorrectPicture().empty());
    // With no usable picture there is no question, so an answer gets no response at all instead of
    // counting as a failure.
    EXPECT_EQ(Try(challenge, "Moon"), std::nullopt);
}

TEST_F(ChallengeTest, ExitGateImageWritesTheTitleWithTheAppName) {
    FakeLayout layout(3, true);
    Tamsel::Flow::ParameterDictionary parameters{{"APP_NAME", std::string("Puzzle Park")},
                                                 {"MESSAGE_DISPLAY_DELAY_DURATION", 1.5f}};
    ExitGateImageChallenge challenge(&layout, {"STAR"}, &parameters);
    challenge.EnableUI();
    EXPECT_TRUE(layout.Layouts["exitImage"]);
    EXPECT_FLOAT_EQ(challenge.MessageDisplayDelayDuration, 1.5f);
    // Stops the test before the indexed reads below if the title does not have its four parts.
    ASSERT_EQ(layout.ExitTitle.size(), 4u);
    EXPECT_EQ(layout.ExitTitle[1], "Puzzle Park");
    // Two text keys stand side by side because no texts are installed. The picture's name is in
    // its own spelling, "Star", although the list gave "STAR".
    EXPECT_EQ(layout.ExitTitle[3], "EXIT_GATE_WITHEXIT_GATE_Star");
    // The ordinary title stays empty, as this gate writes its title through the layout in parts.
    EXPECT_TRUE(challenge.Title.empty());
    EXPECT_EQ(AgeGateTelemetry::Property(AgeGateTelemetry::GateType), "ExitShapeImage");
}

TEST_F(ChallengeTest, BirthYearTakesAdultsUpToTheMaximumAge) {
    const int year = CurrentLocalYear();
    BirthYearChallenge challenge(nullptr);
    challenge.AdultAge = 18;
    struct Case {
        int age;
        bool valid;
    };
    // The cases sit on both sides of each limit. If the current year were 2020, 2003 (17) would be
    // refused, 2002 (18) and 1906 (114) accepted, and 1905 (115) refused.
    for (const Case& c : {Case{17, false}, Case{18, true}, Case{114, true}, Case{115, false}})
        EXPECT_EQ(challenge.IsValidResponse(std::to_string(year - c.age)), c.valid) << "age " << c.age;
    EXPECT_FALSE(challenge.IsValidResponse("19a0"));
    EXPECT_EQ(Try(challenge, "199"), std::nullopt) << "judged at four characters";
    EXPECT_EQ(Try(challenge, std::to_string(year - 30)), Response::Success);
}

TEST_F(ChallengeTest, BirthYearForAMixedAudienceSavesTheYear) {
    const int year = CurrentLocalYear();
    BirthYearChallenge challenge(nullptr);
    std::vector<int> saved;
    challenge.MixedAudienceChallenge = true;
    challenge.SaveBirthYear = [&](int y) { saved.push_back(y); };
    // For a mixed audience the adult minimum no longer applies, so a five-year-old passes. The
    // maximum age still holds, and a refused year must not be saved, which leaves one entry in the
    // list.
    EXPECT_TRUE(challenge.IsValidResponse(std::to_string(year - 5)));
    EXPECT_FALSE(challenge.IsValidResponse(std::to_string(year - 115)));
    EXPECT_EQ(saved, std::vector<int>{year - 5});
}

TEST_F(ChallengeTest, MixedAudienceAgeWithinTheRange) {
    const int year = CurrentLocalYear();
    MixedAudienceChallenge challenge(nullptr);
    std::vector<int> saved;
    challenge.SaveBirthYear = [&](int y) { saved.push_back(y); };
    // An age has one to three digits, so its length cannot tell when typing is done: "5" may be
    // the start of "52". The gate therefore waits for the OK button instead of judging on each
    // key.
    EXPECT_FALSE(challenge.ChallengeOnButtonPress());
    EXPECT_TRUE(challenge.EnableOkButton());
    // An age over the maximum fails at once, with no retry. An empty or four-digit input gets no
    // response at all.
    EXPECT_EQ(Try(challenge, "115"), Response::Fail);
    EXPECT_EQ(Try(challenge, "1234"), std::nullopt);
    EXPECT_EQ(Try(challenge, ""), std::nullopt);
    EXPECT_EQ(Try(challenge, "0"), Response::Success);
    // Age 0 is valid and gives the current year. The refused 115 before it must have saved
    // nothing.
    EXPECT_EQ(saved, std::vector<int>{year});
    EXPECT_EQ(challenge.AttemptsCount, 0) << "the age gate counts nothing";
}

TEST_F(ChallengeTest, DropdownOffersTheRangeNewestFirst) {
    const int year = CurrentLocalYear();
    FakeLayout layout(0);
    Tamsel::Flow::ParameterDictionary parameters{{"AgeRange", 100}, {"MinimumAge", 18}};
    DropdownChallenge challenge(&layout, &parameters);
    ASSERT_EQ(layout.DropdownOptions.size(), 100u);
    EXPECT_EQ(layout.DropdownOptions.front(), std::to_string(year));
    // The current year counts as the first option, so a range of 100 ends 99 years back.
    EXPECT_EQ(layout.DropdownOptions.back(), std::to_string(year - 99));
    challenge.Reset();
    EXPECT_EQ(layout.SelectedOption, 0);
    EXPECT_EQ(Try(challenge, std::to_string(year - 18)), Response::Success);
    // The year gives age 17, just under the minimum. This is the first failure, and the success
    // before it has not used up the retry. Text that is no year counts as the second failure
    // instead of throwing.
    EXPECT_EQ(Try(challenge, std::to_string(year - 17)), Response::Retry);
    EXPECT_EQ(Try(challenge, "year"), Response::Fail);
}

TEST_F(ChallengeTest, DropdownNeedsItsParameters) {
    Tamsel::Flow::ParameterDictionary noRange{{"MinimumAge", 18}};
    Tamsel::Flow::ParameterDictionary noMinimum{{"AgeRange", 10}};
    // The range is given as text here and must be refused, not converted to a number.
    Tamsel::Flow::ParameterDictionary wrongType{{"AgeRange", std::string("10")}, {"MinimumAge", 18}};
    EXPECT_THROW(DropdownChallenge(nullptr, &noRange), Tamsel::ArgumentException);
    EXPECT_THROW(DropdownChallenge(nullptr, &noMinimum), Tamsel::ArgumentException);
    EXPECT_THROW(DropdownChallenge(nullptr, &wrongType), Tamsel::ArgumentException);
    EXPECT_THROW(DropdownChallenge(nullptr, nullptr), Tamsel::ArgumentException);
}

TEST_F(ChallengeTest, AccessCodeWithoutAConfiguredCodeNeverPasses) {
    AccessCodeAgeGate::SetAccessCode("");
    AccessCodeChallenge challenge(nullptr);
    challenge.SetMaxRetryCount(2);
    // An access code has five digits whether or not one is configured, so four get no response.
    // Five zeros are judged but cannot match an empty code.
    EXPECT_EQ(Try(challenge, "0000"), std::nullopt) << "five digits";
    EXPECT_EQ(Try(challenge, "00000"), Response::Retry);
    challenge.Reset();
    EXPECT_EQ(Try(challenge, "00000"), Response::Fail) << "the retry's question allows no more";
}

TEST_F(ChallengeTest, AccessCodeMatchesTheDeploymentsCodeAndHidesIt) {
    AccessCodeAgeGate::SetAccessCode("24680");
    AccessCodeChallenge challenge(nullptr);
    EXPECT_EQ(challenge.Title, "Please Enter Access Code");
    EXPECT_TRUE(challenge.Answer().empty()) << "the code is not handed out";
    challenge.SetMaxRetryCount(2);
    EXPECT_EQ(Try(challenge, "24681"), Response::Retry);
    EXPECT_EQ(Try(challenge, "24680"), Response::Success);
    // Too short, too long and not all digits. Each one clears the stored code instead of leaving
    // "24680" in force, and an invalid value does not match even itself.
    for (const char* invalid : {"1234", "123456", "12a45"}) {
        AccessCodeAgeGate::SetAccessCode(invalid);
        EXPECT_TRUE(AccessCodeAgeGate::AccessCode().empty()) << invalid;
        EXPECT_FALSE(AccessCodeAgeGate::Matches(invalid));
    }
}

TEST_F(ChallengeTest, ALayerNobodyHasIsReportedAndChangesNothing) {
    Engine::ScopedLogCapture log;
    // No object is passed, so the missing layer has to be reported without one being touched.
    AgeGateChallenge::ChangeLayers(nullptr, "NoSuchLayer");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "\"NoSuchLayer\" can't be found at the correct position in your "
                              "list of layers. Please add it at position 31."));
}

}  // namespace
