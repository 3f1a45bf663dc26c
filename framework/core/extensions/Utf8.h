// Reading and writing UTF-8 one character at a time. Well-formed text reads
// the same whatever the policy; the policy says what a malformed sequence (a
// stray continuation byte, a cut-off, overlong or surrogate sequence, a value
// past U+10FFFF) reads as, and what writing a value that is no character does.
// The JSON codecs replace, the text functions keep stray bytes as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tamsel::Extensions {

class Utf8 {
public:
    Utf8() = delete;

    /// What a malformed sequence reads as, and what a value that is no character writes.
    enum class eInvalid {
        ReplaceSequence,  // U+FFFD over the longest valid beginning of the sequence (at least one byte); writes U+FFFD
        ReplaceByte,      // U+FFFD for each byte that starts no valid sequence; writes U+FFFD
        KeepByte,         // INVALID_BYTE + the byte, one byte at a time; such a value writes back as its byte
    };

    /// One character read from UTF-8 text.
    struct Rune {
        char32_t Value = 0;      // the code point (or what the policy reads a malformed sequence as)
        std::size_t Length = 0;  // how many bytes of the text it spans
    };

    static constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
    /// Code points from here on stand for a single byte that is not valid UTF-8 (eInvalid::KeepByte).
    static constexpr char32_t INVALID_BYTE = 0x110000;

    /// Reads the character that starts at `offset` (which must be inside the text).
    static Rune Decode(std::string_view text, std::size_t offset, eInvalid policy) noexcept {
        const auto lead = static_cast<unsigned char>(text[offset]);
        return lead < 0x80 ? Rune{lead, 1} : DecodeMultiByte(text, offset, policy);
    }
    /// Appends the UTF-8 form of a code point.
    static void Append(std::string& out, char32_t value, eInvalid policy) {
        if (value < 0x80) {
            out.push_back(static_cast<char>(value));
        } else {
            AppendMultiByte(out, value, policy);
        }
    }

    /// A byte that continues a multi-byte character (10xxxxxx).
    static bool IsContinuation(unsigned char byte) noexcept { return (byte & 0xC0) == 0x80; }

private:
    static Rune DecodeMultiByte(std::string_view text, std::size_t offset, eInvalid policy) noexcept;
    static void AppendMultiByte(std::string& out, char32_t value, eInvalid policy);
};

}  // namespace Tamsel::Extensions
