// Character classes and invariant case mapping over UTF-8 text. Letters and
// digits of the Latin, Greek, Cyrillic and Armenian scripts are classified
// and case-mapped; other scripts' letters (CJK, kana, Hangul, ...) count as
// letters without case. Bytes that are not valid UTF-8 are read one at a time
// as caseless letters, so that text passes through unharmed. Case mapping is
// the invariant one (no dotless i rules) and never changes the byte length of
// a character, so offsets in a case-folded text match the original's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/core/extensions/Utf8.h"

namespace Tamsel::Extensions {

class Unicode {
public:
    Unicode() = delete;

    /// One character read from UTF-8 text.
    using Rune = Utf8::Rune;

    /// Code points from here on stand for a single byte that is not valid UTF-8.
    static constexpr char32_t INVALID_BYTE = Utf8::INVALID_BYTE;

    /// Reads the character that starts at `offset` (which must be inside the text).
    static Rune Decode(std::string_view text, std::size_t offset) noexcept {
        return Utf8::Decode(text, offset, Utf8::eInvalid::KeepByte);
    }
    /// Appends the UTF-8 form of a code point (an invalid byte as that byte).
    static void Append(std::string& out, char32_t value) { Utf8::Append(out, value, Utf8::eInvalid::KeepByte); }

    static bool IsLetter(char32_t c) noexcept;
    static bool IsDigit(char32_t c) noexcept;
    static bool IsUpper(char32_t c) noexcept;
    static bool IsLower(char32_t c) noexcept;
    static bool IsLetterOrDigit(char32_t c) noexcept { return IsLetter(c) || IsDigit(c); }
    /// A combining mark (accents written after their base letter).
    static bool IsMark(char32_t c) noexcept;

    /// Character classes as bits, for code that tests several at once.
    enum eClass : unsigned {
        LETTER = 1u << 0,
        DIGIT = 1u << 1,
        UPPER = 1u << 2,
        LOWER = 1u << 3,
        MARK = 1u << 4,
    };
    /// The classes of a character (ASCII from a table, the rest computed).
    static unsigned Classify(char32_t c) noexcept {
        if (c < 0x80) {
            if (c >= 'a' && c <= 'z') return LETTER | LOWER;
            if (c >= 'A' && c <= 'Z') return LETTER | UPPER;
            if (c >= '0' && c <= '9') return DIGIT;
            return 0;
        }
        return ClassifyBeyondAscii(c);
    }

    /// The invariant upper- and lower-case forms; the character itself when it has none.
    static char32_t ToUpperInvariant(char32_t c) noexcept {
        if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
        return UpperBeyondAscii(c);
    }
    static char32_t ToLowerInvariant(char32_t c) noexcept {
        if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
        return LowerBeyondAscii(c);
    }

    static std::string ToUpperInvariant(std::string_view text);
    static std::string ToLowerInvariant(std::string_view text);

    /// The number of characters (code points, invalid bytes one each).
    static std::size_t Length(std::string_view text) noexcept;
    /// The byte offset of the character with the given index (the text's
    /// size when the index is at or past the end).
    static std::size_t OffsetOf(std::string_view text, std::size_t characterIndex) noexcept;

private:
    static unsigned ClassifyBeyondAscii(char32_t c) noexcept;
    static char32_t UpperBeyondAscii(char32_t c) noexcept;
    static char32_t LowerBeyondAscii(char32_t c) noexcept;
};

}  // namespace Tamsel::Extensions
