#include "framework/core/json/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Tamsel {

namespace {

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) noexcept {
    return !prefix.empty() && text.substr(at, prefix.size()) == prefix;
}

// The pieces of a number text, gathered by the style-aware scanner below.
struct ScannedNumber {
    bool Negative = false;
    std::string Mantissa;             // digits with at most one '.'
    long long Exponent = 0;           // the written exponent, clamped
    long long MagnitudeExponent = 0;  // decimal exponent of the first non-zero digit
    bool AllZero = true;              // no non-zero digit at all
};

constexpr long long EXPONENT_CLAMP = 1'000'000;

// Matches one of the culture's signs at `at`, preferring the longer symbol
// when one is a prefix of the other.
bool MatchSign(std::string_view text, std::size_t& at, const NumberCulture& culture, bool& negative) noexcept {
    const bool positive = StartsWith(text, at, culture.PositiveSign);
    const bool minus = StartsWith(text, at, culture.NegativeSign);
    if (minus && (!positive || culture.NegativeSign.size() >= culture.PositiveSign.size())) {
        at += culture.NegativeSign.size();
        negative = true;
        return true;
    }
    if (positive) {
        at += culture.PositiveSign.size();
        negative = false;
        return true;
    }
    return false;
}

bool Scan(std::string_view text, unsigned styles, const NumberCulture& culture, ScannedNumber& number) {
    std::size_t at = 0;
    const std::size_t size = text.size();
    const bool white = (styles & NumberText::AllowWhite) != 0;
    while (white && at < size && NumberText::IsWhite(text[at])) {
        ++at;
    }
    bool signed_ = false;
    if ((styles & NumberText::AllowLeadingSign) != 0) {
        signed_ = MatchSign(text, at, culture, number.Negative);
    }

    bool sawDigit = false;
    bool sawPoint = false;
    long long integralDigits = 0;  // significant integral digits (after leading zeros)
    long long leadingFractionZeros = 0;
    number.Mantissa.reserve(size);
    while (at < size) {
        const char c = text[at];
        if (IsDigit(c)) {
            sawDigit = true;
            number.Mantissa.push_back(c);
            if (number.AllZero && c != '0') {
                number.AllZero = false;
            }
            if (!sawPoint && !number.AllZero) {
                ++integralDigits;
            } else if (sawPoint && number.AllZero) {
                ++leadingFractionZeros;
            }
            ++at;
        } else if ((styles & NumberText::AllowDecimalPoint) != 0 && !sawPoint &&
                   StartsWith(text, at, culture.DecimalSeparator)) {
            sawPoint = true;
            number.Mantissa.push_back('.');
            at += culture.DecimalSeparator.size();
        } else if ((styles & NumberText::AllowThousands) != 0 && sawDigit && !sawPoint &&
                   StartsWith(text, at, culture.GroupSeparator)) {
            at += culture.GroupSeparator.size();
        } else {
            break;
        }
    }
    if (!sawDigit) {
        return false;
    }

    if ((styles & NumberText::AllowExponent) != 0 && at < size && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t probe = at + 1;
        bool negativeExponent = false;
        MatchSign(text, probe, culture, negativeExponent);
        if (probe < size && IsDigit(text[probe])) {
            long long exponent = 0;
            while (probe < size && IsDigit(text[probe])) {
                if (exponent < EXPONENT_CLAMP) {
                    exponent = exponent * 10 + (text[probe] - '0');
                }
                ++probe;
            }
            number.Exponent = negativeExponent ? -exponent : exponent;
            at = probe;
        }
        // Otherwise the "e" is not part of the number and fails below.
    }

    while (at < size) {
        if (white && NumberText::IsWhite(text[at])) {
            ++at;
        } else if ((styles & NumberText::AllowTrailingSign) != 0 && !signed_ &&
                   MatchSign(text, at, culture, number.Negative)) {
            signed_ = true;
        } else {
            break;
        }
    }
    if (at != size) {
        return false;
    }
    number.MagnitudeExponent =
        (integralDigits > 0 ? integralDigits - 1 : -(leadingFractionZeros + 1)) + number.Exponent;
    return true;
}

template <typename T>
bool ParseReal(std::string_view text, unsigned styles, const NumberCulture& culture, T& result) {
    // The common case: the text is already in the form the standard parser
    // reads (an optional minus, digits, a point, an exponent).
    if ((styles & NumberText::AllowDecimalPoint) && (styles & NumberText::AllowExponent) &&
        (styles & NumberText::AllowLeadingSign) && culture.DecimalSeparator == "." && culture.NegativeSign == "-" &&
        !text.empty() && (IsDigit(text.front()) || (text.front() == '-' && text.size() > 1 && IsDigit(text[1])))) {
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) {
            result = value;
            return true;
        }
    }

    ScannedNumber number;
    if (!Scan(text, styles, culture, number)) {
        return false;
    }
    std::string plain;
    plain.reserve(number.Mantissa.size() + 24);
    if (number.Negative) {
        plain.push_back('-');
    }
    plain += number.Mantissa;
    if (number.Exponent != 0) {
        plain.push_back('e');
        plain += std::to_string(number.Exponent);
    }
    T value{};
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (number.AllZero || number.MagnitudeExponent < 0) {
            result = number.Negative ? -T(0) : T(0);
            return true;
        }
        return false;
    }
    if (error != std::errc() || end != plain.data() + plain.size()) {
        return false;
    }
    result = value;
    return true;
}

// Writes significant digits (no trailing zeros) whose first digit has the
// decimal exponent `exponent` in the general format of `precision` digits.
void AppendGeneralDigits(std::string& out, bool negative, std::string_view mantissa, int exponent, int precision) {
    if (negative) {
        out.push_back('-');
    }
    const std::size_t count = mantissa.size();
    if (exponent >= precision || exponent < -4) {
        out.push_back(mantissa.front());
        if (count > 1) {
            out.push_back('.');
            out.append(mantissa.substr(1));
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) {
            out.push_back('0');
        }
        out += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const auto integral = static_cast<std::size_t>(exponent) + 1;
        if (count <= integral) {
            out.append(mantissa);
            out.append(integral - count, '0');
        } else {
            out.append(mantissa.substr(0, integral));
            out.push_back('.');
            out.append(mantissa.substr(integral));
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(mantissa);
    }
}

std::string FormatSpecial(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

const NumberCulture& NumberCulture::Invariant() {
    static const NumberCulture s_Invariant;
    return s_Invariant;
}

std::string NumberText::FormatGeneral(double value, int significantDigits) {
    if (!std::isfinite(value)) {
        return FormatSpecial(value);
    }
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    if (error != std::errc()) {
        return FormatSpecial(value);
    }
    std::string text(buffer, end);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

std::string NumberText::FormatRoundTrip(double value) {
    std::string text;
    AppendRoundTrip(text, value);
    return text;
}

// The 17 significant digits nearest a value of at least 10^-4 below 10^15
// (ties to even), less their trailing zeros, as the 17-digit general text
// has them, and their decimal exponent, which starts as that of the
// shortest digits. The value times the power of ten that brings 17 digits
// before the point is held exactly in 128 bits: below 2^53 times 10^20.
bool NearestSeventeenDigits(double value, int& exponent, char* digits, std::size_t& count) noexcept {
    __extension__ using Wide = unsigned __int128;
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - binaryExponent;  // the value is mantissa / 2^shift
    if (shift <= 0 || shift >= 127) {
        return false;
    }
    const auto roundedDigits = [&](int power) -> Wide {
        Wide scaled = mantissa;
        for (int i = 0; i < power; ++i) {
            scaled *= 10;
        }
        Wide quotient = scaled >> shift;
        const Wide remainder = scaled - (quotient << shift);
        const Wide half = Wide(1) << (shift - 1);
        if (remainder > half || (remainder == half && (quotient & 1) != 0)) {
            ++quotient;
        }
        return quotient;
    };
    constexpr std::uint64_t kLow = 10000000000000000ULL;  // 10^16: the least 17-digit number
    int power = 16 - exponent;
    if (power < 0 || power > 21) {
        return false;
    }
    Wide nearest = roundedDigits(power);
    if (nearest < kLow && power < 21) {
        --exponent;
        nearest = roundedDigits(++power);
    }
    if (nearest >= Wide(kLow) * 10) {
        ++exponent;
        nearest /= 10;
    }
    if (nearest < kLow || nearest >= Wide(kLow) * 10) {
        return false;
    }
    auto whole = static_cast<std::uint64_t>(nearest);
    for (std::size_t i = 17; i-- > 0;) {
        digits[i] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
    count = 17;
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    return true;
}

std::size_t NumberText::WritePlainRoundTrip(char* out, double value) noexcept {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) {
        return 0;
    }
    // The shortest digits, as AppendRoundTrip takes them; in this range
    // their exponent lies from -4 to 14, so that with at most 15 of them or
    // with 17 the text lays them out in plain notation.
    char shortest[ROUND_TRIP_ROOM];
    const auto [end, error] = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
    if (error != std::errc()) {
        return 0;
    }
    char digits[ROUND_TRIP_ROOM];
    std::size_t count = 0;
    const char* at = value < 0 ? shortest + 1 : shortest;
    for (; at != end && *at != 'e'; ++at) {
        if (IsDigit(*at)) {
            digits[count++] = *at;
        }
    }
    if (at == end) {
        return 0;
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    int exponent = 0;
    const char* exponentDigits = at + (at[1] == '+' ? 2 : 1);
    std::from_chars(exponentDigits, end, exponent);
    if (count == 16 && !NearestSeventeenDigits(value, exponent, digits, count)) {
        return 0;
    }
    char* written = out;
    if (value < 0) {
        *written++ = '-';
    }
    if (exponent >= 0) {
        const auto integral = static_cast<std::size_t>(exponent) + 1;
        for (std::size_t i = 0; i < std::max(count, integral); ++i) {
            if (i == integral) {
                *written++ = '.';
            }
            *written++ = i < count ? digits[i] : '0';
        }
    } else {
        *written++ = '0';
        *written++ = '.';
        for (int zero = -exponent - 1; zero > 0; --zero) {
            *written++ = '0';
        }
        for (std::size_t i = 0; i < count; ++i) {
            *written++ = digits[i];
        }
    }
    return static_cast<std::size_t>(written - out);
}

void NumberText::AppendRoundTrip(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += FormatSpecial(value);
        return;
    }
    char plain[ROUND_TRIP_ROOM];
    if (const std::size_t length = WritePlainRoundTrip(plain, value)) {
        out.append(plain, length);
        return;
    }
    if (value != 0 && std::fabs(value) < std::numeric_limits<double>::min()) {
        // Subnormal values have fewer digits of precision: try 15, then 17.
        std::string text = FormatGeneral(value, 15);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        out += back == value ? text : FormatGeneral(value, 17);
        return;
    }
    // The shortest digits that read back as the value. When there are at
    // most 15 of them they are exactly the 15-digit text's digits: for a
    // normal double, 15-digit decimals lie further apart than its rounding
    // interval is wide, so only one of them can read back as the value, and
    // it is the nearest.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view shortest(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t exponentAt = shortest.find('e');
    if (error != std::errc() || exponentAt == std::string_view::npos) {
        out += FormatGeneral(value, 17);
        return;
    }
    const bool negative = shortest.front() == '-';
    char digits[32];
    std::size_t count = 0;
    for (std::size_t i = negative ? 1 : 0; i < exponentAt; ++i) {
        if (IsDigit(shortest[i]) && count < sizeof digits) {
            digits[count++] = shortest[i];
        }
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    // Sixteen shortest digits say nothing of the 17-digit text; seventeen
    // are that text's digits, the nearest of their length being chosen.
    if (count == 16) {
        out += FormatGeneral(value, 17);
        return;
    }
    int exponent = 0;
    const std::size_t exponentDigits = exponentAt + (shortest[exponentAt + 1] == '+' ? 2 : 1);
    std::from_chars(shortest.data() + exponentDigits, shortest.data() + shortest.size(), exponent);
    AppendGeneralDigits(out, negative, std::string_view(digits, count), exponent, count > 15 ? 17 : 15);
}

bool NumberText::ParseDouble(std::string_view text, unsigned styles, const NumberCulture& culture, double& result) {
    return ParseReal(text, styles, culture, result);
}

bool NumberText::ParseFloat(std::string_view text, unsigned styles, const NumberCulture& culture, float& result) {
    return ParseReal(text, styles, culture, result);
}

bool NumberText::ParseInteger(std::string_view text, const NumberCulture& culture, bool& negative,
                              std::uint64_t& magnitude) {
    std::size_t at = 0;
    const std::size_t size = text.size();
    while (at < size && IsWhite(text[at])) {
        ++at;
    }
    negative = false;
    MatchSign(text, at, culture, negative);
    const std::size_t digitsStart = at;
    std::uint64_t value = 0;
    while (at < size && IsDigit(text[at])) {
        const auto digit = static_cast<std::uint64_t>(text[at] - '0');
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
        ++at;
    }
    if (at == digitsStart) {
        return false;
    }
    while (at < size && IsWhite(text[at])) {
        ++at;
    }
    if (at != size) {
        return false;
    }
    magnitude = value;
    return true;
}

double NumberText::RoundHalfToEven(double value) noexcept {
    if (!std::isfinite(value)) {
        return value;
    }
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) {
        return floor;
    }
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace Tamsel
