// Evaluates an arithmetic expression written as text: numbers (a "," reads
// as a decimal point, a leading "-" makes a number negative), the operators
// + - * / ^ and parentheses. "^" binds tightest, then "*" and "/", then "+"
// and "-"; every operator groups from the left, so 2 ^ 3 ^ 2 is 64. Spaces
// are skipped and do not end a number ("2 3" reads as 23).
//
// A malformed expression is reported, never guessed at: a character that is
// none of the above, a number that does not read, an operator missing an
// operand, values left without an operator between them, and a division by
// zero each log an error and give no value.
#pragma once

#include <optional>
#include <string_view>

namespace Tamsel::Mathematics {

class MathEvaluator {
public:
    MathEvaluator() = delete;

    /// The value, or not-a-number (with a logged error) when the expression
    /// cannot be evaluated.
    static float EvaluateEquation(std::string_view equation);
    /// The value, or none (with a logged error) when the expression cannot be
    /// evaluated.
    static std::optional<float> TryEvaluateEquation(std::string_view equation);
};

}  // namespace Tamsel::Mathematics
