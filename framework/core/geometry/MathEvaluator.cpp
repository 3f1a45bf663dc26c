/*
 * Evaluates arithmetic text in two passes: the first turns it into postfix order with a stack of
 * operators, the second folds the postfix tokens over a stack of values. TryEvaluateEquation runs
 * both and turns a failure of either into an empty result, which EvaluateEquation maps to
 * not-a-number. The error is logged where it is found, so the entry points add no message of their
 * own. All state is local to one call.
 */
#include "framework/core/geometry/MathEvaluator.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "framework/core/json/NumberText.h"

namespace Tamsel::Mathematics {

namespace {

/// One entry of the postfix form: a number's text or an operator.
struct Token {
    std::string number;  // empty for an operator
    char op = 0;
};

bool IsOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

/// True when the operator on top of the stack is output before `incoming`
/// is pushed: everything but a weaker operator under a stronger one.
bool TopPrecedes(char top, char incoming) {
    // Operators of equal strength fall through to true, which groups them from the left: in 8 - 3
    // - 2 the first minus is output before the second is pushed, giving 3.
    if ((top == '*' || top == '/') && incoming == '^') return false;
    if ((top == '+' || top == '-') && (incoming == '*' || incoming == '/' || incoming == '^')) return false;
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Fail(std::string_view message) {
    Engine::Debug::LogError(message);
    return false;
}

/// The expression in postfix order; false (logged) for a stray character.
bool ConvertInfixToPostfix(std::string_view equation, std::vector<Token>& output) {
    std::string buffer;
    // Holds waiting operators and open parentheses; a closing one is never pushed.
    std::vector<char> stack;
    // True at the start and after an operator or "(": a "-" then begins a number.
    bool expectOperand = true;
    // Ends the number being collected. Clearing expectOperand here makes the "-" in 3-2 a
    // subtraction instead of a sign.
    auto flush = [&] {
        if (buffer.empty()) return;
        output.push_back({buffer, 0});
        buffer.clear();
        expectOperand = false;
    };

    for (std::size_t i = 0; i < equation.size(); ++i) {
        char c = equation[i];
        if (c == ',') c = '.';
        if (IsBlank(c)) continue;
        // A sign becomes part of the number's text, so 2*-3 yields the tokens 2, -3 and *, and
        // -2^2 is (-2)^2 = 4.
        if (IsDigit(c) || c == '.' || (c == '-' && buffer.empty() && expectOperand)) {
            buffer += c;
            continue;
        }
        flush();
        if (c == '(') {
            stack.push_back(c);
            expectOperand = true;
        } else if (IsOperator(c)) {
            // Stopping at "(" keeps operators outside a group waiting until the group is done. In
            // 2+3*4 the "*" does not release the "+", so the output is 2 3 4 * + and the value 14.
            while (!stack.empty() && stack.back() != '(' && TopPrecedes(stack.back(), c)) {
                output.push_back({{}, stack.back()});
                stack.pop_back();
            }
            stack.push_back(c);
            expectOperand = true;
        } else if (c == ')') {
            // Outputs what the group still holds, then drops its "(", since postfix order needs no
            // parentheses. A group counts as an operand, so the "-" in (1)-2 subtracts.
            while (!stack.empty() && stack.back() != '(') {
                output.push_back({{}, stack.back()});
                stack.pop_back();
            }
            if (!stack.empty()) stack.pop_back();
            expectOperand = false;
        } else {
            return Fail("Equation invalid: '" + std::string(1, c) + "' at position " + std::to_string(i) + " of \"" +
                        std::string(equation) + "\" is not part of an expression!");
        }
    }
    // A number at the very end has no following character to flush it.
    flush();
    while (!stack.empty()) {
        if (stack.back() != '(') output.push_back({{}, stack.back()});
        stack.pop_back();
    }
    return true;
}

bool EvaluatePostfix(std::string_view equation, const std::vector<Token>& postfix, float& result) {
    std::vector<float> values;
    for (const Token& token : postfix) {
        if (token.op == 0) {
            float value = 0.0f;
            if (!NumberText::ParseFloat(token.number, NumberText::AllowLeadingSign | NumberText::AllowDecimalPoint,
                                        NumberCulture::Invariant(), value))
                return Fail("Equation invalid: " + token.number + " is not a float!");
            values.push_back(value);
            continue;
        }
        // All operators take two operands, so a leading plus as in +5 fails here with one value on
        // the stack.
        if (values.size() < 2)
            return Fail("Equation invalid: the operator " + std::string(1, token.op) + " in \"" +
                        std::string(equation) + "\" is missing an operand!");
        // The right operand was pushed last and comes off first; swapping the two would break "-",
        // "/" and "^".
        const float right = values.back();
        values.pop_back();
        const float left = values.back();
        values.pop_back();
        float value = 0.0f;
        switch (token.op) {
            case '+':
                value = left + right;
                break;
            case '-':
                value = left - right;
                break;
            case '*':
                value = left * right;
                break;
            case '/':
                // Tested beforehand because a float division by zero would give infinity or
                // not-a-number instead of a failure.
                if (right == 0.0f) return Fail("Divide by Zero!!! Common!");
                value = left / right;
                break;
            case '^':
                value = static_cast<float>(std::pow(static_cast<double>(left), static_cast<double>(right)));
                break;
            default:
                break;
        }
        values.push_back(value);
    }
    // Blank text and an empty pair of parentheses arrive here.
    if (values.empty()) return Fail("Equation invalid: \"" + std::string(equation) + "\" holds no value!");
    // (1)(2) is such a case: two numbers and no operator to join them.
    if (values.size() > 1)
        return Fail("Equation invalid: \"" + std::string(equation) + "\" has values without an operator between them!");
    result = values.back();
    return true;
}

}  // namespace

std::optional<float> MathEvaluator::TryEvaluateEquation(std::string_view equation) {
    std::vector<Token> postfix;
    if (!ConvertInfixToPostfix(equation, postfix)) return std::nullopt;
    float result = 0.0f;
    if (!EvaluatePostfix(equation, postfix, result)) return std::nullopt;
    return result;
}

float MathEvaluator::EvaluateEquation(std::string_view equation) {
    return TryEvaluateEquation(equation).value_or(std::numeric_limits<float>::quiet_NaN());
}

}  // namespace Tamsel::Mathematics
