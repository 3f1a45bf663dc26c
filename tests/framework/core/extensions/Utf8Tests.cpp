/*
 * Checks reading and writing of single UTF-8 characters under three policies for malformed input:
 * one replacement for a broken sequence, one for a broken byte, or the byte itself kept. Decoding
 * yields a value and the number of bytes used, and appending turns a value back into bytes. The
 * last test joins both in the loop a caller would write, moving on by the returned length.
 */
#include "framework/core/extensions/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using Tamsel::Extensions::Utf8;
using eInvalid = Utf8::eInvalid;

constexpr char32_t FFFD = Utf8::REPLACEMENT_CHARACTER;
// Base for carrying a raw byte as a character value: under KeepByte, byte 0x80 is read as BYTE +
// 0x80 and can be written back unchanged.
constexpr char32_t BYTE = Utf8::INVALID_BYTE;

// The expected value and byte count for one text under the three policies.
struct DecodeRow {
    const char* name;
    std::string_view text;
    Utf8::Rune replaceSequence;
    Utf8::Rune replaceByte;
    Utf8::Rune keepByte;
};

// Well-formed characters read the same under every policy; each kind of
// malformed sequence reads as each policy says.
TEST(Utf8, DecodesEachPolicysWayThroughMalformedSequences) {
    // E2 82 AC decodes as 0x2000 + 0x80 + 0x2C = 0x20AC. ReplaceSequence differs from ReplaceByte
    // only where a sequence starts well and then breaks off: E2 82 is replaced once with length 2,
    // or bytewise with length 1. After E0 a continuation of 80 is already wrong, so even
    // ReplaceSequence takes one byte there. In the last row the 41 is not consumed and remains to
    // be read as A.
    const DecodeRow rows[] = {
        {"ASCII", "A", {'A', 1}, {'A', 1}, {'A', 1}},
        {"two bytes", "\xC3\xA9", {0xE9, 2}, {0xE9, 2}, {0xE9, 2}},
        {"three bytes", "\xE2\x82\xAC", {0x20AC, 3}, {0x20AC, 3}, {0x20AC, 3}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600, 4}, {0x1F600, 4}, {0x1F600, 4}},
        {"last character", "\xF4\x8F\xBF\xBF", {0x10FFFF, 4}, {0x10FFFF, 4}, {0x10FFFF, 4}},
        {"stray continuation", "\x80", {FFFD, 1}, {FFFD, 1}, {BYTE + 0x80, 1}},
        {"lead that starts nothing", "\xC0\xAF", {FFFD, 1}, {FFFD, 1}, {BYTE + 0xC0, 1}},
        {"overlong three bytes", "\xE0\x80\xAF", {FFFD, 1}, {FFFD, 1}, {BYTE + 0xE0, 1}},
        {"surrogate", "\xED\xA0\x80", {FFFD, 1}, {FFFD, 1}, {BYTE + 0xED, 1}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {FFFD, 1}, {FFFD, 1}, {BYTE + 0xF4, 1}},
        {"cut off after two of three", "\xE2\x82", {FFFD, 2}, {FFFD, 1}, {BYTE + 0xE2, 1}},
        {"cut off after three of four", "\xF0\x9F\x98", {FFFD, 3}, {FFFD, 1}, {BYTE + 0xF0, 1}},
        {"ASCII where a continuation belongs", "\xE2\x82\x41", {FFFD, 2}, {FFFD, 1}, {BYTE + 0xE2, 1}},
    };
    for (const DecodeRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto check = [&](eInvalid policy, Utf8::Rune expected) {
            // The length is checked along with the value because callers advance by it; a wrong
            // one would skip or repeat bytes.
            const Utf8::Rune rune = Utf8::Decode(row.text, 0, policy);
            EXPECT_EQ(rune.Value, expected.Value);
            EXPECT_EQ(rune.Length, expected.Length);
        };
        check(eInvalid::ReplaceSequence, row.replaceSequence);
        check(eInvalid::ReplaceByte, row.replaceByte);
        check(eInvalid::KeepByte, row.keepByte);
    }
}

TEST(Utf8, WritesCharactersAndWhatIsNoCharacterByPolicy) {
    // Both replacing policies share one expected text, since they differ only in reading.
    struct Row {
        char32_t value;
        std::string_view replaced;
        std::string_view kept;
    };
    // A surrogate such as 0xD800 is kept as its three-byte form ED A0 80, while a kept byte comes
    // out as that single byte.
    const Row rows[] = {
        {'A', "A", "A"},
        {0xE9, "\xC3\xA9", "\xC3\xA9"},
        {0x20AC, "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD", "\xED\xA0\x80"},
        {BYTE + 0x80, "\xEF\xBF\xBD", "\x80"},
        {BYTE + 0xFF, "\xEF\xBF\xBD", "\xFF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<unsigned>(row.value));
        std::string replaced;
        std::string replacedByByte;
        std::string kept;
        // Append adds to the end of its string, so the policies need separate ones.
        Utf8::Append(replaced, row.value, eInvalid::ReplaceSequence);
        Utf8::Append(replacedByByte, row.value, eInvalid::ReplaceByte);
        Utf8::Append(kept, row.value, eInvalid::KeepByte);
        EXPECT_EQ(replaced, row.replaced);
        EXPECT_EQ(replacedByByte, row.replaced);
        EXPECT_EQ(kept, row.kept);
    }
}

// Text with stray bytes read and written back under KeepByte is unchanged.
TEST(Utf8, KeepingStrayBytesRoundTripsAnyText) {
    // Puts the broken pieces between valid characters: a lone 80, E2 82 cut off by a space, FF,
    // and a surrogate in three bytes.
    const std::string text = "a\xC3\xA9\x80\xE2\x82 \xF0\x9F\x98\x80\xFF\xED\xA0\x80z";
    std::string copy;
    // The header has no step because the decoded length moves the position; a length of zero would
    // loop forever.
    for (std::size_t at = 0; at < text.size();) {
        const Utf8::Rune rune = Utf8::Decode(text, at, eInvalid::KeepByte);
        Utf8::Append(copy, rune.Value, eInvalid::KeepByte);
        at += rune.Length;
    }
    EXPECT_EQ(copy, text);
}

}  // namespace
