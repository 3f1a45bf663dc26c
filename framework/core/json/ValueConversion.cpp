/*
 * Gives JSON values their text under a culture and reads boolean words, for the templates in the
 * header. Numbers are formatted with invariant symbols first, and only then are the culture's
 * symbols put in.
 */
#include "framework/core/json/ValueConversion.h"

#include <charconv>

#include "framework/core/json/TamselJson.h"

namespace Tamsel::Extensions {

namespace {

// Swaps the invariant symbols of a number text for the culture's.
std::string WithCultureSymbols(const std::string& text, const NumberCulture& culture) {
    const NumberCulture& invariant = NumberCulture::Invariant();
    if (culture.DecimalSeparator == invariant.DecimalSeparator && culture.NegativeSign == invariant.NegativeSign &&
        culture.PositiveSign == invariant.PositiveSign) {
        return text;
    }
    std::string out;
    out.reserve(text.size() + 4);
    // One pass over the source text keeps an inserted symbol from being replaced again. With ","
    // as decimal separator, "-1.5" becomes "-1,5"; the sign of an exponent is swapped as well.
    for (const char c : text) {
        switch (c) {
            case '.':
                out += culture.DecimalSeparator;
                break;
            case '-':
                out += culture.NegativeSign;
                break;
            case '+':
                out += culture.PositiveSign;
                break;
            default:
                out.push_back(c);
                break;
        }
    }
    return out;
}

// Folds only A to Z of `text`, so `lowerCase` must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) noexcept {
    if (text.size() != lowerCase.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != lowerCase[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string ValueConversion::ToText(const Json::JsonValue& value, const NumberCulture& culture) {
    using Kind = Json::JsonValue::eKind;
    switch (value.Kind()) {
        case Kind::Null:
            return "";
        case Kind::Boolean:
            return value.AsBool() ? "True" : "False";
        case Kind::Number:
            return WithCultureSymbols(NumberText::FormatGeneral(value.AsNumber(), 15), culture);
        case Kind::Integer: {
            // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars
            // cannot run out of room and `error` needs no check.
            char buffer[24];
            const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value.AsInteger());
            return WithCultureSymbols(std::string(buffer, end), culture);
        }
        case Kind::String:
            return value.AsString();
        case Kind::Array:
        case Kind::Object:
            // A container that cannot be written, such as one nested too deep, gives the same
            // empty text as null.
            return Json::TamselJson::JSONEncode(value).value_or(std::string());
    }
    return "";
}

// Leaves `result` untouched on false. The text "1" is refused, although Convert takes the number 1
// as true.
bool ValueConversion::ParseBoolean(std::string_view text, bool& result) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) {
        result = true;
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        result = false;
        return true;
    }
    return false;
}

}  // namespace Tamsel::Extensions
