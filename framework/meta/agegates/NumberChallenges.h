// The challenges answered with digits on the number keypad: a
// multiplication and a spelled-out sequence of four digits. Both judge only
// once the input is as long as the answer.
#pragma once

#include <array>
#include <string>

#include "framework/meta/agegates/AgeGateChallenge.h"

namespace Tamsel::AgeGates {

class MultiplicationChallenge final : public AgeGateChallenge, public IAnswerableChallenge {
public:
    static constexpr std::string_view Name = "Multiplication";
    static constexpr std::array<int, 7> s_equationPart1{2, 3, 4, 6, 7, 8, 9};
    static constexpr std::array<int, 2> s_equationPart2{2, 10};
    /// Draws for a product that differs from the previous answer.
    static constexpr int MaxDraws = 200;

    explicit MultiplicationChallenge(IAgeGateChallengeLayout* ui) { Construct(ui); }

    const std::string& Answer() const override { return m_Answer; }
    void Attempt(const std::string& input, const OnResponse& onResponse) override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override { return input == m_Answer; }

    /// The number with each digit in the current locale's script (the
    /// "AGEGATE_DIGIT_" texts); the plain digits without them.
    static std::string LocalizeNumber(int number);

private:
    std::string m_Answer;
};

class SequenceChallenge final : public AgeGateChallenge, public IAnswerableChallenge {
public:
    static constexpr std::string_view Name = "Sequence";
    static constexpr int DefaultLength = 4;

    SequenceChallenge(IAgeGateChallengeLayout* ui, const Flow::ParameterDictionary* parameters);

    const std::string& Answer() const override { return m_Answer; }
    void Attempt(const std::string& input, const OnResponse& onResponse) override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override { return input == m_Answer; }

    /// The number of digits asked (at least 1); the next question has them.
    int Length = DefaultLength;

private:
    std::string m_Answer;
};

}  // namespace Tamsel::AgeGates
