/*
 * Makes digit questions and keeps their answers as strings, which the typed input is compared
 * with. Reset draws a new question and sets answer, prompt and title together; Attempt passes
 * input to the base only once it is as long as the answer.
 */
#include "framework/meta/agegates/NumberChallenges.h"

#include <memory>

#include "engine/Random.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/agegates/AgeGateUtilities.h"

namespace Tamsel::AgeGates {

RALLUX_CONTENT_NAMES(Text, "AGEGATE_MULTIPLICATION", "AGEGATE_NUMBERS");

std::string MultiplicationChallenge::LocalizeNumber(int number) {
    const std::string plain = std::to_string(number);
    std::shared_ptr<Localization::ILocalizationService> localization;
    if (!Core::CoreServices::TryGet(localization)) return plain;
    std::string localized;
    // Each digit is looked up by itself, so 42 asks for AGEGATE_DIGIT_4 and then AGEGATE_DIGIT_2.
    // Other characters, such as a minus sign, are copied.
    for (char c : plain) {
        if (c >= '0' && c <= '9')
            localized += localization->GetText(std::string("AGEGATE_DIGIT_") + c, "");
        else
            localized += c;
    }
    return localized.empty() ? plain : localized;
}

void MultiplicationChallenge::Reset() {
    int first = 0;
    int second = 0;
    std::string product;
    // The 14 possible pairs give 14 different products, from 4 to 90, so a redraw is rarely
    // needed. The bound guarantees an end; if it were reached, the last draw would stand. The
    // first question takes its first draw, because the previous answer is empty.
    for (int draw = 0; draw < MaxDraws; ++draw) {
        first = s_equationPart1[static_cast<std::size_t>(Engine::Random::Range(0, int(s_equationPart1.size())))];
        second = s_equationPart2[static_cast<std::size_t>(Engine::Random::Range(0, int(s_equationPart2.size())))];
        product = std::to_string(first * second);
        if (product != m_Answer) break;
    }
    // Swapping changes only the display: 7 and 10 may show as "10 x 7 = ?", and the answer is "70"
    // either way.
    const bool secondFirst = Engine::Random::Range(0, 2) == 0;
    const int shownFirst = secondFirst ? second : first;
    const int shownSecond = secondFirst ? first : second;
    m_Answer = product;
    Prompt = LocalizeNumber(shownFirst) + " x " + LocalizeNumber(shownSecond) + " = ?";
    Title = AgeGateUtilities::GetLocalizedText("AGEGATE_MULTIPLICATION", "AGEGATE_MULTIPLICATION");
}

void MultiplicationChallenge::Attempt(const std::string& input, const OnResponse& onResponse) {
    // Returning without a response keeps half-typed input from counting as wrong. For the answer
    // "70", "7" is ignored while "71" is judged.
    if (m_Answer.empty() || input.size() != m_Answer.size()) return;
    AgeGateChallenge::Attempt(input, onResponse);
}

SequenceChallenge::SequenceChallenge(IAgeGateChallengeLayout* ui, const Flow::ParameterDictionary* parameters) {
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::GateType, Name);
    Construct(ui);
    ApplyLayerParameter(parameters);
}

void SequenceChallenge::Reset() {
    m_Answer.clear();
    std::string prompt;
    for (int i = 0; i < Length; ++i) {
        // Digits may repeat, and a leading zero survives because the answer is text: 0, 4, 4, 7
        // gives "0447".
        const char digit = static_cast<char>('0' + Engine::Random::Range(0, 10));
        m_Answer += digit;
        const std::string key = std::string("AGEGATE_") + digit;
        prompt += AgeGateUtilities::GetLocalizedText(key, key) + ", ";
    }
    // Cuts the separator left after the last digit. If there are no digits or all texts are empty,
    // nothing but separators remains and the prompt becomes empty.
    const auto first = prompt.find_first_not_of(", ");
    const auto last = prompt.find_last_not_of(", ");
    Prompt = first == std::string::npos ? std::string() : prompt.substr(first, last - first + 1);
    Title = AgeGateUtilities::GetLocalizedText("AGEGATE_NUMBERS", "AGEGATE_NUMBERS");
}

void SequenceChallenge::Attempt(const std::string& input, const OnResponse& onResponse) {
    if (m_Answer.empty() || input.size() != m_Answer.size()) return;
    AgeGateChallenge::Attempt(input, onResponse);
}

}  // namespace Tamsel::AgeGates
