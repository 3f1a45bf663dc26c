/*
 * Classifies characters and maps their case from fixed tables, with no dependence on a locale.
 * Case mapping scans CASE_PAIRS in either direction, and the upper and lower tests are derived
 * from whether that mapping changes the character. Digits, marks and non-letters come from sorted
 * range tables, and a letter is whatever those tables leave over. The string functions step
 * through text with Decode, moving on by the byte length of each character.
 */
#include "framework/core/extensions/Unicode.h"

#include <algorithm>
#include <iterator>

namespace Tamsel::Extensions {

namespace {

// A run of upper-case letters whose lower-case forms lie `delta` further on;
// with a step of 2 only every other code point from `first` is upper case
// (the alternating pairs of the Latin and Cyrillic extension blocks).
struct CasePairs {
    // Both ends are inclusive and name the upper-case side of the pairs.
    char32_t first;
    char32_t last;
    // Added to reach the lower case and subtracted to reach the upper case, in unsigned arithmetic
    // that may wrap.
    char32_t delta;
    // Used as a divisor, so it must not be 0.
    char32_t step;
};

// Both letters of a pair must take the same number of UTF-8 bytes, because TextComparison applies
// offsets found in folded text to the original.
constexpr CasePairs CASE_PAIRS[] = {
    {0x0041, 0x005A, 0x20, 1},  // A-Z
    {0x00C0, 0x00D6, 0x20, 1},  // Latin-1 capitals
    {0x00D8, 0x00DE, 0x20, 1},
    {0x0100, 0x012E, 1, 2},  // Latin Extended-A pairs
    {0x0132, 0x0136, 1, 2},
    {0x0139, 0x0147, 1, 2},
    {0x014A, 0x0176, 1, 2},
    {0x0178, 0x0178, static_cast<char32_t>(0x00FF - 0x0178), 1},  // Y with diaeresis (wraps on purpose)
    {0x0179, 0x017D, 1, 2},
    {0x0386, 0x0386, 0x26, 1},  // Greek with tonos
    {0x0388, 0x038A, 0x25, 1},
    {0x038C, 0x038C, 0x40, 1},
    {0x038E, 0x038F, 0x3F, 1},
    {0x0391, 0x03A1, 0x20, 1},  // Greek capitals
    {0x03A3, 0x03AB, 0x20, 1},
    {0x0400, 0x040F, 0x50, 1},  // Cyrillic
    {0x0410, 0x042F, 0x20, 1},
    {0x0460, 0x0480, 1, 2},
    {0x048A, 0x04BE, 1, 2},
    {0x04C0, 0x04C0, 0x0F, 1},
    {0x04C1, 0x04CD, 1, 2},
    {0x04D0, 0x052E, 1, 2},
    {0x0531, 0x0556, 0x30, 1},  // Armenian
    {0x1E00, 0x1E94, 1, 2},     // Latin Extended Additional
    {0x1EA0, 0x1EFE, 1, 2},
    {0xFF21, 0xFF3A, 0x20, 1},  // full-width Latin
};

// Lower-case letters without an invariant upper-case form of the same byte
// length (sharp s, kra, dotless i, long s, ...), and the reverse.
constexpr char32_t LOWER_ONLY[] = {0x00B5, 0x00DF, 0x0131, 0x0138, 0x0149, 0x017F, 0x0390, 0x03B0, 0x1E96,
                                   0x1E97, 0x1E98, 0x1E99, 0x1E9A, 0x1E9B, 0x1E9C, 0x1E9D, 0x1E9F};
// These count as upper case but are left unchanged by lower-casing. U+1E9E takes three bytes and
// its lower-case form U+00DF two, so mapping it would shift every later offset.
constexpr char32_t UPPER_ONLY[] = {0x0130, 0x1E9E};

// Both ends are inclusive; a single character has first equal to last. A new entry must go in at
// its sorted place, or the binary search in InRanges can miss it.
struct Range {
    char32_t first;
    char32_t last;
};

// Decimal digits of the scripts beyond ASCII.
constexpr Range DIGITS[] = {
    {0x0660, 0x0669}, {0x06F0, 0x06F9}, {0x07C0, 0x07C9}, {0x0966, 0x096F}, {0x09E6, 0x09EF}, {0x0A66, 0x0A6F},
    {0x0AE6, 0x0AEF}, {0x0B66, 0x0B6F}, {0x0BE6, 0x0BEF}, {0x0C66, 0x0C6F}, {0x0CE6, 0x0CEF}, {0x0D66, 0x0D6F},
    {0x0E50, 0x0E59}, {0x0ED0, 0x0ED9}, {0x0F20, 0x0F29}, {0x1040, 0x1049}, {0xFF10, 0xFF19},
};

// Combining marks.
constexpr Range MARKS[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5},
    {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4},
    {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0903}, {0x093A, 0x093C}, {0x093E, 0x094F}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
};

// Punctuation, symbols, spaces, controls and other non-letters above ASCII
// (digits and marks are tested before these).
constexpr Range NON_LETTERS[] = {
    {0x0080, 0x00A9}, {0x00AB, 0x00B4}, {0x00B6, 0x00B9}, {0x00BB, 0x00BF}, {0x00D7, 0x00D7},   {0x00F7, 0x00F7},
    {0x02C2, 0x02C5}, {0x02D2, 0x02DF}, {0x02E5, 0x02EB}, {0x02ED, 0x02ED}, {0x02EF, 0x02FF},   {0x0374, 0x0375},
    {0x037E, 0x037E}, {0x0384, 0x0385}, {0x0387, 0x0387}, {0x03F6, 0x03F6}, {0x0482, 0x0482},   {0x055A, 0x055F},
    {0x0589, 0x058A}, {0x05BE, 0x05BE}, {0x05C0, 0x05C0}, {0x05C3, 0x05C3}, {0x05C6, 0x05C6},   {0x05F3, 0x05F4},
    {0x0600, 0x060F}, {0x061B, 0x061F}, {0x066A, 0x066D}, {0x06D4, 0x06D4}, {0x0964, 0x0965},   {0x0970, 0x0970},
    {0x0E3F, 0x0E3F}, {0x2000, 0x206F}, {0x2070, 0x209F}, {0x20A0, 0x20CF}, {0x2100, 0x218F},   {0x2190, 0x2BFF},
    {0x2E00, 0x2E7F}, {0x3000, 0x3004}, {0x3008, 0x3020}, {0x3030, 0x3030}, {0x303D, 0x303F},   {0x309B, 0x309C},
    {0x30FB, 0x30FB}, {0xD800, 0xF8FF}, {0xFE10, 0xFE1F}, {0xFE30, 0xFE6F}, {0xFEFF, 0xFEFF},   {0xFF01, 0xFF0F},
    {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0xFFF0, 0xFFFF}, {0x1F000, 0x1FBFF}, {0xE0000, 0x10FFFF},
};

template <std::size_t N>
bool InRanges(const Range (&ranges)[N], char32_t c) noexcept {
    // Ranges are sorted and disjoint: find the last range starting at or before c.
    const Range* end = ranges + N;
    // For 0x06F5 in DIGITS this finds the range starting at 0x07C0, and the one before it, 0x06F0
    // to 0x06F9, holds the character. 0x0700 reaches the same range but lies past its end.
    const Range* it = std::upper_bound(ranges, end, c, [](char32_t value, const Range& r) { return value < r.first; });
    // When c lies before the first range there is no previous one to look at, so that case is
    // ruled out first.
    return it != ranges && c <= std::prev(it)->last;
}

template <std::size_t N>
bool InList(const char32_t (&list)[N], char32_t c) noexcept {
    return std::find(std::begin(list), std::end(list), c) != std::end(list);
}

}  // namespace

bool Unicode::IsDigit(char32_t c) noexcept {
    // DIGITS starts at 0x0660, so the ASCII digits have to be answered here.
    if (c < 0x80) {
        return c >= '0' && c <= '9';
    }
    return InRanges(DIGITS, c);
}

// The lower bound, where MARKS begins, spares most Latin text the search.
bool Unicode::IsMark(char32_t c) noexcept { return c >= 0x300 && c < INVALID_BYTE && InRanges(MARKS, c); }

bool Unicode::IsLetter(char32_t c) noexcept {
    if (c < 0x80) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    if (c >= INVALID_BYTE) {
        return true;  // a stray byte is kept like a caseless letter
    }
    // A letter by exclusion: a character in none of the tables counts as one, so U+4E00 is a
    // letter without being listed, and so is an unassigned code point outside the ranges.
    return !IsDigit(c) && !IsMark(c) && !InRanges(NON_LETTERS, c);
}

bool Unicode::IsUpper(char32_t c) noexcept {
    if (c < 0x80) {
        return c >= 'A' && c <= 'Z';
    }
    // A character is upper case when lower-casing changes it; the list adds capitals that have no
    // mapping here. A caseless letter is therefore neither upper nor lower.
    return ToLowerInvariant(c) != c || InList(UPPER_ONLY, c);
}

bool Unicode::IsLower(char32_t c) noexcept {
    if (c < 0x80) {
        return c >= 'a' && c <= 'z';
    }
    // Final sigma (U+03C2) counts as lower case because it maps to U+03A3.
    return ToUpperInvariant(c) != c || InList(LOWER_ONLY, c);
}

unsigned Unicode::ClassifyBeyondAscii(char32_t c) noexcept {
    // The classes are independent bits that may combine: U+00C9 gives LETTER and UPPER, while a
    // dash such as U+2014 gives 0.
    unsigned classes = 0;
    if (IsLetter(c)) classes |= LETTER;
    if (IsDigit(c)) classes |= DIGIT;
    if (IsMark(c)) classes |= MARK;
    if (IsUpper(c)) classes |= UPPER;
    if (IsLower(c)) classes |= LOWER;
    return classes;
}

char32_t Unicode::LowerBeyondAscii(char32_t c) noexcept {
    for (const CasePairs& pairs : CASE_PAIRS) {
        // The step test skips the lower-case half of alternating pairs: 0x0100 has offset 0 and
        // becomes 0x0101, while 0x0101 has offset 1 and stays.
        if (c >= pairs.first && c <= pairs.last && (c - pairs.first) % pairs.step == 0) {
            return c + pairs.delta;
        }
    }
    return c;
}

char32_t Unicode::UpperBeyondAscii(char32_t c) noexcept {
    // Two small sigmas share one capital, and the table reaches it only from U+03C3. Lower-casing
    // U+03A3 gives U+03C3, so a final sigma does not survive a round trip.
    if (c == 0x03C2) {
        return 0x03A3;  // final sigma
    }
    for (const CasePairs& pairs : CASE_PAIRS) {
        // For the wrapping entry this amounts to adding 0x79, which takes 0x00FF to 0x0178.
        const char32_t upper = c - pairs.delta;
        // The range is checked on the candidate capital, not on c. A capital such as 0x0102 gives
        // 0x0101, whose odd offset is refused, so it stays as it is.
        if (upper >= pairs.first && upper <= pairs.last && (upper - pairs.first) % pairs.step == 0) {
            return upper;
        }
    }
    return c;
}

namespace {

template <typename Map>
std::string MapCase(std::string_view text, Map map) {
    std::string out;
    // Mapped characters keep their byte length, so the result needs no more room than the input.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Unicode::Rune rune = Unicode::Decode(text, i);
        const char32_t mapped = map(rune.Value);
        // Unchanged characters are copied as their source bytes instead of being encoded again, so
        // a stray byte comes through exactly as it was.
        if (mapped == rune.Value) {
            out.append(text.substr(i, rune.Length));
        } else {
            Unicode::Append(out, mapped);
        }
        i += rune.Length;
    }
    return out;
}

}  // namespace

std::string Unicode::ToUpperInvariant(std::string_view text) {
    return MapCase(text, [](char32_t c) { return ToUpperInvariant(c); });
}

std::string Unicode::ToLowerInvariant(std::string_view text) {
    return MapCase(text, [](char32_t c) { return ToLowerInvariant(c); });
}

std::size_t Unicode::Length(std::string_view text) noexcept {
    std::size_t count = 0;
    // Counts characters, not bytes: "né" has three bytes and a length of 2. The loop ends only
    // because each decoded character advances by at least one byte.
    for (std::size_t i = 0; i < text.size(); i += Decode(text, i).Length) {
        ++count;
    }
    return count;
}

std::size_t Unicode::OffsetOf(std::string_view text, std::size_t characterIndex) noexcept {
    std::size_t offset = 0;
    // An index past the end stops at text.size(). In "né!" index 2 gives 1 + 2 = 3, the offset of
    // the exclamation mark.
    for (std::size_t n = 0; n < characterIndex && offset < text.size(); ++n) {
        offset += Decode(text, offset).Length;
    }
    return offset;
}

}  // namespace Tamsel::Extensions
