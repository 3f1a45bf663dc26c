/*
 * Orders, matches and searches byte strings under a comparison mode, decoding them character by
 * character where case or culture affects the order. Compare picks a fold for the mode and adds a
 * tie-break pass for the case-sensitive culture modes. Equals and IndexOf split on IgnoresCase
 * alone, while StartsWith and EndsWith cut a slice of the text and hand it to Equals. No state is
 * kept between calls.
 */
#include "framework/core/extensions/TextComparison.h"

#include "framework/core/extensions/Unicode.h"

namespace Tamsel::Extensions {

namespace {

int Sign(long long value) noexcept { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// Compares character by character after mapping each through `fold`.
template <typename Fold>
int CompareFolded(std::string_view a, std::string_view b, Fold fold) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const Unicode::Rune x = Unicode::Decode(a, i);
        const Unicode::Rune y = Unicode::Decode(b, j);
        const char32_t fx = fold(x.Value);
        const char32_t fy = fold(y.Value);
        if (fx != fy) {
            return fx < fy ? -1 : 1;
        }
        i += x.Length;
        j += y.Length;
    }
    // At least one text is used up here, so the sign tells which one has bytes left: "ab" against
    // "abc" gives 0 - 1, hence -1. The casts come before the subtraction because an unsigned
    // difference would wrap to a huge value.
    return Sign(static_cast<long long>(a.size() - i) - static_cast<long long>(b.size() - j));
}

// The tie-break of the culture ordering between texts equal without case:
// at the first character that differs, the lower-case one comes first.
int CompareCaseTies(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const Unicode::Rune x = Unicode::Decode(a, i);
        const Unicode::Rune y = Unicode::Decode(b, j);
        if (x.Value != y.Value) {
            if (Unicode::IsLower(x.Value) && Unicode::IsUpper(y.Value)) {
                return -1;
            }
            if (Unicode::IsUpper(x.Value) && Unicode::IsLower(y.Value)) {
                return 1;
            }
            return x.Value < y.Value ? -1 : 1;
        }
        i += x.Length;
        j += y.Length;
    }
    // Compare calls this after the folded pass returned 0, so both texts run out together and no
    // leftover length needs checking.
    return 0;
}

char32_t Upper(char32_t c) { return Unicode::ToUpperInvariant(c); }
char32_t Lower(char32_t c) { return Unicode::ToLowerInvariant(c); }

}  // namespace

bool TextComparison::IgnoresCase(eStringComparison mode) noexcept {
    return mode == eStringComparison::CurrentCultureIgnoreCase ||
           mode == eStringComparison::InvariantCultureIgnoreCase || mode == eStringComparison::OrdinalIgnoreCase;
}

int TextComparison::Compare(std::string_view a, std::string_view b, eStringComparison mode) {
    switch (mode) {
        case eStringComparison::Ordinal:
            return Sign(a.compare(b));
        case eStringComparison::OrdinalIgnoreCase:
            // The direction of the fold decides where the characters between 'Z' and 'a' sort:
            // upper-cased, "a" (0x41) comes before "_" (0x5F); lower-cased, as in the culture
            // modes, "a" (0x61) comes after it.
            return CompareFolded(a, b, Upper);
        case eStringComparison::CurrentCultureIgnoreCase:
        case eStringComparison::InvariantCultureIgnoreCase:
            return CompareFolded(a, b, Lower);
        case eStringComparison::CurrentCulture:
        case eStringComparison::InvariantCulture:
            break;
    }
    // The whole text is compared without case before case counts at all, so "a", "B" stay in that
    // order although 'B' has the smaller code.
    const int primary = CompareFolded(a, b, Lower);
    return primary != 0 ? primary : CompareCaseTies(a, b);
}

bool TextComparison::Equals(std::string_view a, std::string_view b, eStringComparison mode) {
    if (!IgnoresCase(mode)) {
        return a == b;
    }
    // Folding never changes a byte length, so texts of different sizes cannot match and are
    // rejected without decoding.
    return a.size() == b.size() && CompareFolded(a, b, Upper) == 0;
}

std::size_t TextComparison::IndexOf(std::string_view text, std::string_view value, eStringComparison mode) {
    if (!IgnoresCase(mode)) {
        return text.find(value);
    }
    // Folding keeps every character's byte length, so offsets carry over.
    return Unicode::ToUpperInvariant(text).find(Unicode::ToUpperInvariant(value));
}

bool TextComparison::StartsWith(std::string_view text, std::string_view value, eStringComparison mode) {
    return text.size() >= value.size() && Equals(text.substr(0, value.size()), value, mode);
}

bool TextComparison::EndsWith(std::string_view text, std::string_view value, eStringComparison mode) {
    // The size test must come first: with a longer value the subtraction would wrap and substr
    // would throw. For "photo.PNG" and ".png" the slice starts at 9 - 4 = 5.
    return text.size() >= value.size() && Equals(text.substr(text.size() - value.size()), value, mode);
}

}  // namespace Tamsel::Extensions
