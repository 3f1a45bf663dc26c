/*
 * Turns loosely written version texts into a normalised version text with a development flag, and
 * stores the result as a record. Parse splits the text, picks the last part made of digits and
 * dots, and has the platform's Version check and rewrite it. The codec at the end accepts either
 * the stored fields or a plain text, which it passes to Parse, and writes the fields back.
 */
#include "framework/core/projects/SerializableVersion.h"

#include <charconv>
#include <vector>
#include "engine/content/FieldTable.h"

#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Projects {

namespace {

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The loop runs one step past the last character so that the final part is pushed too. The
    // result therefore has at least one part, even for an empty text, which Parse relies on when
    // it takes the front one.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '_' || text[i] == '-') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number in the permissive number style: blanks around, a sign,
// digits with optional thousands commas, an optional fraction of zeros and an
// optional exponent, as long as the value is whole and fits 32 bits.
std::optional<long long> ReadWholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits before and after the point are collected apart, because the exponent may move the
    // point. Commas are dropped wherever they stand among the leading digits, so "1,200" gives
    // "1200".
    std::string digits;
    std::size_t i = 0;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == ','); ++i)
        if (text[i] != ',') digits += text[i];
    std::string fraction;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) fraction += text[i];
    }
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        const std::size_t expStart = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        // An "e" has to be followed by at least one digit; "1e" is no number.
        if (i == expStart) return std::nullopt;
        std::from_chars(text.data() + expStart, text.data() + i, exponent);
        if (expNegative) exponent = -exponent;
    }
    // Left-over characters reject the text, which is what keeps real versions out: "1.4.0" stops
    // at its second point. A fraction alone is enough, so ".0" reads as 0.
    if (i != text.size() || (digits.empty() && fraction.empty())) return std::nullopt;
    // Shift the decimal point by the exponent; what is left after it must be zeros.
    std::string all = digits + fraction;
    // For "1.50e1" the digits "1" and "50" join to "150" and the point moves from 1 to 2: the
    // whole part is "15", the rest "0", and the value 15. For "1.4" the rest is "4", so there is
    // no whole number.
    long long pointAt = static_cast<long long>(digits.size()) + exponent;
    // A point left of all digits makes every digit part of the fraction, so only zeros pass the
    // test below.
    if (pointAt < 0) pointAt = 0;
    while (static_cast<long long>(all.size()) < pointAt) all += '0';
    const std::string whole = all.substr(0, static_cast<std::size_t>(pointAt));
    for (std::size_t k = static_cast<std::size_t>(pointAt); k < all.size(); ++k)
        if (all[k] != '0') return std::nullopt;
    long long value = 0;
    for (char c : whole) {
        value = value * 10 + (c - '0');
        // One more than the largest positive value is let through here, since -2147483648 is
        // valid; the sign is settled after the loop. Stopping this early also keeps the
        // multiplication far from overflowing.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
    return value;
}

bool OnlyDigitsAndDots(std::string_view text) {
    for (char c : text)
        if (!IsDigit(c) && c != '.') return false;
    return true;
}

}  // namespace

std::optional<Version> SerializableVersion::ToVersion() const {
    // A default-constructed value has an empty text and yields nothing without asking the parser.
    if (_value.empty()) return std::nullopt;
    return Version::TryParse(_value);
}

SerializableVersion SerializableVersion::Parse(std::string_view text) {
    if (text.data() == nullptr) throw ArgumentNullException("value");
    const auto parts = Split(text);
    // A text without a separator goes to the version parser as it stands, without the number
    // formatting below.
    std::string candidate(parts.front());
    if (parts.size() >= 2) {
        // Later parts overwrite earlier ones, so the last numeric part wins. "Tool_1.4.0-dev"
        // splits into "Tool", "1.4.0" and "dev", and only the middle one qualifies.
        for (std::string_view part : parts) {
            std::string current(part);
            // A lone whole number gets two decimals so that it has a minor part: "Tool_5" gives
            // the candidate "5.00".
            if (auto number = ReadWholeNumber(part)) current = Tamsel::Format("{0:F2}", static_cast<double>(*number));
            if (OnlyDigitsAndDots(current)) candidate = current;
        }
    }
    SerializableVersion version;
    const auto parsed = Version::TryParse(candidate);
    // An unreadable candidate becomes version 0.0 instead of raising an error, so a caller cannot
    // tell it from a real 0.0.
    version._value = parsed ? parsed->ToString() : Version(0, 0).ToString();
    // The flag comes from the whole text and needs the exact lower-case ending; "Tool_1.4.0-dev_2"
    // is not a development version.
    version._isDev = text.ends_with(DevSuffix);
    return version;
}

void SerializableVersion::DescribeFields(Engine::FieldTable<SerializableVersion>& f) {
    f.Field("_value", &SerializableVersion::_value);
    f.Field("_isDev", &SerializableVersion::_isDev);
}

}  // namespace Tamsel::Projects

// Inside this codec Version is an alias for SerializableVersion, not the platform's Version, so
// Version::Parse is the lenient reader above. A value that is neither a text nor an object is
// reported and leaves the output untouched.
bool Engine::FieldCodec<Tamsel::Projects::SerializableVersion>::Read(const nlohmann::json& json, Version& out,
                                                                     ReadContext& context) {
    if (json.is_string()) {
        out = Version::Parse(json.get_ref<const std::string&>());
        return true;
    }
    if (!json.is_object()) {
        FieldCodecs::ReportWrongType(context, "a version (an object of its fields, or a text)", json);
        return false;
    }
    FieldTable<Version>::Get().Read(out, json, context);
    return true;
}

nlohmann::json Engine::FieldCodec<Tamsel::Projects::SerializableVersion>::Write(const Version& value,
                                                                                WriteContext& context) {
    // The record of a default version is written once, on first use, and kept. It is passed along
    // only when defaults are to be omitted; building it passes null, so it does not depend on
    // itself.
    static const nlohmann::json s_Defaults = [] {
        WriteContext plain("", {}, false, false);
        return FieldTable<Version>::Get().Write(Version(), plain, nullptr);
    }();
    return FieldTable<Version>::Get().Write(value, context, context.omitDefaults() ? &s_Defaults : nullptr);
}
