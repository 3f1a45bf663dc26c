/*
 * Reads a number in two stages. Unwrap takes off what surrounds the digits and notes a negative,
 * then the shared NumberText parser turns the rest into a double. The public methods narrow that
 * double under their own range checks and write the result only once those have passed.
 */
#include "framework/core/extensions/AnyNumberText.h"

#include <cmath>
#include <limits>
#include <string>

#include "framework/core/json/NumberText.h"

namespace Tamsel::Extensions {

namespace {

// The invariant culture's currency sign, in UTF-8.
constexpr std::string_view kCurrencySign = "\xC2\xA4";

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && NumberText::IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && NumberText::IsWhite(text.back())) text.remove_suffix(1);
    // The view points into the caller's text and must not outlive it.
    return text;
}

/// Strips a currency sign and a pair of parentheses around the number
/// (which make it negative); false for unbalanced parentheses.
bool Unwrap(std::string_view text, std::string& digits, bool& negative) {
    text = TrimWhite(text);
    negative = false;
    if (!text.empty() && text.front() == '(') {
        if (text.size() < 2 || text.back() != ')') return false;
        text = TrimWhite(text.substr(1, text.size() - 2));
        negative = true;
    }
    digits.clear();
    bool sawCurrency = false;
    for (std::size_t i = 0; i < text.size();) {
        // The sign is two bytes long, so it is compared and skipped as a whole; a second one
        // fails. "(¤5)" leaves the digits "5" with negative set.
        if (text.substr(i, kCurrencySign.size()) == kCurrencySign) {
            if (sawCurrency) return false;
            sawCurrency = true;
            i += kCurrencySign.size();
            continue;
        }
        // The outer pair is already gone, so "((1))" and "1)" both fail here.
        if (text[i] == '(' || text[i] == ')') return false;
        digits += text[i++];
    }
    return true;
}

bool ParseDouble(std::string_view text, double& result) {
    std::string digits;
    bool negative = false;
    if (!Unwrap(text, digits, negative)) return false;
    double value = 0.0;
    if (!NumberText::ParseDouble(digits, NumberText::ANY_STYLES, NumberCulture::Invariant(), value)) return false;
    if (negative) {
        // "(-1)" is not a number; "(1)" is -1.
        if (digits.find('-') != std::string::npos || digits.find('+') != std::string::npos) return false;
        value = -value;
    }
    result = value;
    return true;
}

}  // namespace

bool AnyNumberText::TryParseFloat(std::string_view text, float& result) {
    double value = 0.0;
    if (!ParseDouble(text, value)) return false;
    // An infinity or NaN skips this test and is cast as it is; a finite 1e39 is above the float
    // maximum of about 3.4e38 and is refused.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    result = static_cast<float>(value);
    return true;
}

bool AnyNumberText::TryParseInt(std::string_view text, int& result) {
    double value = 0.0;
    if (!ParseDouble(text, value)) return false;
    // "12.0" passes as 12 while "1.5" differs from its truncated value and fails.
    if (!std::isfinite(value) || value != std::trunc(value)) return false;
    // The range is tested on the double, before the cast, because casting an out-of-range value to
    // int is undefined.
    if (value < static_cast<double>(std::numeric_limits<int>::min()) ||
        value > static_cast<double>(std::numeric_limits<int>::max()))
        return false;
    result = static_cast<int>(value);
    return true;
}

}  // namespace Tamsel::Extensions
