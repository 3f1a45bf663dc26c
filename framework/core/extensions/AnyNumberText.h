// Reading numbers written in any of the usual forms, in the invariant
// culture: white space around, a sign before or after, a negative value in
// parentheses, group separators, a decimal point, an exponent and the
// invariant currency sign. Hexadecimal is not read. The colour and vector
// parsers read their parts with it.
#pragma once

#include <string_view>

namespace Tamsel::Extensions {

class AnyNumberText {
public:
    AnyNumberText() = delete;

    /// False (result untouched) for a text that is not such a number or is
    /// too large for a float.
    static bool TryParseFloat(std::string_view text, float& result);
    /// False for a text that is not such a number, has a fractional part or
    /// lies outside the int range.
    static bool TryParseInt(std::string_view text, int& result);
};

}  // namespace Tamsel::Extensions
