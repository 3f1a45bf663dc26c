/*
 * Table-driven checks of the equation evaluator: one table pairs equations with the number they
 * must give, the other pairs broken ones with a fragment of the error that must be logged. Both
 * loops open a new log capture per row, so a message from one row cannot satisfy or spoil another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "framework/core/geometry/MathEvaluator.h"

namespace {

using Tamsel::Mathematics::MathEvaluator;

struct Case {
    const char* equation;
    float expected;
};

TEST(MathEvaluator, PrecedenceAssociativityAndNumberForms) {
    // Powers group from the left, so "2 ^ 3 ^ 2" is 8 ^ 2 = 64, not 2 ^ 9 = 512. A comma works as
    // a decimal point, "2 3" joins into 23, and an unclosed bracket is accepted.
    const Case cases[] = {
        {"3 * -2", -6.0f},       {"-3 - 2", -5.0f},     {"2 + 3 * 4", 14.0f},
        {"(2 + 3) * 4", 20.0f},  {"1,5 + 1", 2.5f},     {"2 ^ 3 ^ 2", 64.0f},
        {"2 * 3 ^ 2", 18.0f},    {"8 - 3 - 2", 3.0f},   {"12 / 3 / 2", 2.0f},
        {"2 3", 23.0f},          {"2^-1", 0.5f},        {"-4", -4.0f},
        {".5 * 4", 2.0f},        {"(2 + 3) - 1", 4.0f}, {"((1 + 1) * (2 + 2))", 8.0f},
        {"10 - (4 - 6)", 12.0f}, {"(2 + 3", 5.0f},
    };
    for (const Case& c : cases) {
        Engine::ScopedLogCapture capture;
        const auto value = MathEvaluator::TryEvaluateEquation(c.equation);
        ASSERT_TRUE(value.has_value()) << c.equation;
        EXPECT_FLOAT_EQ(c.expected, *value) << c.equation;
        EXPECT_EQ(0u, capture->Count(Engine::LogType::Error)) << c.equation;
    }
}

TEST(MathEvaluator, MalformedExpressionsAreReportedNotGuessed) {
    const struct {
        const char* equation;
        const char* message;
    } cases[] = {
        {"5 / 0", "Divide by Zero!!! Common!"},
        {"2 +", "missing an operand"},
        {"* 3", "missing an operand"},
        {"2 x 3", "is not part of an expression"},
        {"2a", "is not part of an expression"},
        {"", "holds no value"},
        {"()", "holds no value"},
        {"1.2.3 + 1", "1.2.3 is not a float!"},
        {"2 (3)", "without an operator"},
    };
    for (const auto& c : cases) {
        Engine::ScopedLogCapture capture;
        EXPECT_FALSE(MathEvaluator::TryEvaluateEquation(c.equation).has_value()) << c.equation;
        EXPECT_TRUE(capture->Contains(Engine::LogType::Error, c.message)) << c.equation;
        // Runs after the message check, so that check rests on TryEvaluateEquation alone. NaN
        // equals nothing, hence isnan.
        EXPECT_TRUE(std::isnan(MathEvaluator::EvaluateEquation(c.equation))) << c.equation;
    }
}

}  // namespace
