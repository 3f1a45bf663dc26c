// Number texts as the framework writes and reads them: the general format
// with a number of significant digits, the round-trip text of a double, and
// parsing under a culture's number rules with selectable styles. Nothing here
// depends on the process locale; a device's language never changes a text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tamsel {

/// The number-format rules of a culture: separators and sign symbols.
struct NumberCulture {
    std::string DecimalSeparator = ".";  // between the integral and the fractional digits
    std::string GroupSeparator = ",";    // between groups of integral digits
    std::string PositiveSign = "+";
    std::string NegativeSign = "-";

    /// The culture-neutral rules: ".", ",", "+" and "-".
    static const NumberCulture& Invariant();
};

/// Formatting and parsing of number texts.
class NumberText {
public:
    /// What a parse accepts beyond plain digits.
    enum eStyles : unsigned {
        AllowWhite = 1u << 0,         // white space before and after
        AllowLeadingSign = 1u << 1,   // a sign before the digits
        AllowTrailingSign = 1u << 2,  // a sign after the number, when none led
        AllowDecimalPoint = 1u << 3,  // the culture's decimal separator
        AllowThousands = 1u << 4,     // group separators among the integral digits
        AllowExponent = 1u << 5,      // "e" or "E", an optional sign and digits
    };

    /// A decimal integer: white space around and a leading sign.
    static constexpr unsigned INTEGER_STYLES = AllowWhite | AllowLeadingSign;
    /// A floating-point text with group separators.
    static constexpr unsigned FLOAT_STYLES =
        AllowWhite | AllowLeadingSign | AllowDecimalPoint | AllowThousands | AllowExponent;
    /// Every style.
    static constexpr unsigned ANY_STYLES = FLOAT_STYLES | AllowTrailingSign;

    /// The general format with up to `significantDigits` digits: plain
    /// decimals without trailing zeros, scientific notation ("1E+16",
    /// "1E-05") when the first digit's decimal exponent is at least the digit
    /// count or below -4. Non-finite values give "NaN", "Infinity" and
    /// "-Infinity".
    static std::string FormatGeneral(double value, int significantDigits = 15);

    /// The round-trip text: 15 significant digits when that text reads back
    /// as the same double, else 17.
    static std::string FormatRoundTrip(double value);
    /// Appends the round-trip text to `out`.
    static void AppendRoundTrip(std::string& out, double value);
    /// Writes the round-trip text at `out` (room for ROUND_TRIP_ROOM
    /// characters) when it is the value's shortest digits in plain notation
    /// (a magnitude from 10^-4 below 10^15, not of 16 digits); its length, or
    /// 0 when the value needs AppendRoundTrip.
    static std::size_t WritePlainRoundTrip(char* out, double value) noexcept;
    static constexpr std::size_t ROUND_TRIP_ROOM = 32;

    /// Parses a floating-point text. A text whose value is too large fails; a
    /// value too small for the type gives zero of its sign.
    static bool ParseDouble(std::string_view text, unsigned styles, const NumberCulture& culture, double& result);
    static bool ParseFloat(std::string_view text, unsigned styles, const NumberCulture& culture, float& result);

    /// Parses a decimal integer of INTEGER_STYLES into a sign and a magnitude;
    /// fails when the magnitude exceeds 64 bits.
    static bool ParseInteger(std::string_view text, const NumberCulture& culture, bool& negative,
                             std::uint64_t& magnitude);

    /// White space as number parsing knows it: tab to carriage return, space.
    static bool IsWhite(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

    /// Rounds to the nearest integer, an exact half to the even neighbour.
    static double RoundHalfToEven(double value) noexcept;
};

}  // namespace Tamsel
