/*
 * Feeds texts and values through the JSON reader, writer, formatter and number formatting, and
 * compares the results with exact texts, bytes and error positions. Two helpers carry much of the
 * work: one decodes and expects success, the other encodes and turns a refusal into a visible
 * marker. The reader's outcome is not returned but kept per thread as a last error index, a
 * snippet and the last text, so these have to be asked for before the same thread decodes again.
 * Several tests run the two directions against each other, since what the writer accepts should
 * read back. The random tests use fixed seeds, so a failing case comes up again on the next run.
 */
#include "framework/core/json/TamselJson.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "framework/core/json/JsonTextWriter.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/json/TamselJsonExtensions.h"

namespace {

using namespace Tamsel::Json;
using Tamsel::NumberText;

// Decodes and insists the decode succeeded.
JsonValue Decode(std::string_view text) {
    // Null is both a valid result and the sign of failure, so the status of this decode is asked
    // for at once, before another decode on this thread replaces it. The expectation does not stop
    // the test: a broken text still returns its null, and callers that go on to use a certain kind
    // assert that kind themselves.
    JsonValue value = TamselJson::JSONDecode(text);
    EXPECT_TRUE(TamselJson::LastDecodeSuccessful()) << text << " failed at " << TamselJson::GetLastErrorIndex();
    return value;
}

// An encode that is refused gives an empty optional. The marker text returned in its place matches
// no expected text here, so the comparison in the caller fails with something readable instead of
// reading an empty optional.
std::string Encode(const JsonValue& value, bool humanReadable = false, bool sort = false) {
    const std::optional<std::string> text = TamselJson::JSONEncode(value, humanReadable, sort);
    EXPECT_TRUE(text.has_value());
    return text.value_or("<none>");
}

// Lenient texts and what they read as, written back compactly and sorted.
TEST(TamselJsonReader, LenientTextsReadAsTheirValues) {
    // Commas act as loose separators: they may be missing, doubled, leading or trailing without
    // adding null elements, so "[1,,2,]" has two elements. Reading ends with the first complete
    // value, which is why further words, or the "x" in "truex", do no harm. A number may carry its
    // sign at the end, so "1-" reads as -1.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"[1 2]", "[1, 2]"},
        {"[1,,2,]", "[1, 2]"},
        {"[,]", "[]"},
        {"{\"a\":1 \"b\":2}", "{\"a\":1, \"b\":2}"},
        {"{,\"a\":1,,}", "{\"a\":1}"},
        {"{\"a\":1} and further words", "{\"a\":1}"},
        {"{\"a\":1, \"a\":2}", "{\"a\":2}"},
        {"truex", "true"},
        {" \t\r\n null", "null"},
        // The character where a member name is due opens it unchecked.
        {"{[a\":1}", "{\"a\":1}"},
        // Number texts: the longest run of digits, signs, points and "e".
        {"[01, 1., -.5, 1-, 2E+2, 0e1]", "[1, 1, -0.5, -1, 200, 0]"},
        // Unknown escapes vanish with their backslash; raw control characters stay.
        {"\"a\\qb\\'c\"", "\"abc\""},
        {"\"tab\there\"", "\"tab\\there\""},
    };
    // Sorting makes the expected member order independent of the order in the text.
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(Decode(c.text), false, true), c.written) << c.text;
    }
}

// A broken text gives null and the position where reading stopped. Broken
// arrays, unterminated strings and malformed numbers or escapes all fail the
// whole decode; nothing is read half.
TEST(TamselJsonReader, BrokenTextsFailAtTheirPosition) {
    const struct {
        const char* text;
        int errorIndex;
    } cases[] = {
        {"tru", 0},
        {"", 0},
        {"   ", 3},
        {"-", 0},
        {"[1-2]", 1},
        {"[1e]", 1},
        {"[1.2.3]", 1},
        {"{\"a\":[1,}", 8},
        {"{\"a\" 1}", 5},
        {"{\"a\":}", 5},
        {"{\"a\":1", 6},
        {"[1, 2", 5},
        {"\"open", 5},
        {"{\"open:1}", 9},
        {"\"\\u12\"", 3},
        {"\"\\u12g4\"", 3},
        {"\"ends with \\", 12},
        {"[1e999]", 1},
    };
    for (const auto& c : cases) {
        const JsonValue value = TamselJson::JSONDecode(c.text);
        // Null alone proves nothing, because the text "null" gives it too; the status and the
        // index tell a failure apart.
        EXPECT_TRUE(value.IsNull()) << c.text;
        EXPECT_FALSE(TamselJson::LastDecodeSuccessful()) << c.text;
        EXPECT_EQ(TamselJson::GetLastErrorIndex(), c.errorIndex) << c.text;
    }
    // A successful decode has to wipe what the last broken text left behind: the index goes back
    // to -1 and the snippet to empty.
    Decode("[1]");
    EXPECT_EQ(TamselJson::GetLastErrorIndex(), -1);
    EXPECT_EQ(TamselJson::GetLastErrorSnippet(), "");
}

// A text handed over is read as a copy would be, and is the last decode's text.
TEST(TamselJsonReader, AHandedOverTextReadsAsACopyAndIsKeptAsTheLastDecode) {
    std::string text = R"({"a":[1, "b"]} tail)";
    // Taken before the move, since the moved-from string can no longer be relied on to hold the
    // text.
    const std::string copy = text;
    const JsonValue value = TamselJson::JSONDecode(std::move(text));
    ASSERT_TRUE(value.IsObject());
    EXPECT_EQ(*TamselJson::JSONEncode(value), R"({"a":[1, "b"]})");
    // The whole text is kept, including the tail that the reader did not need.
    EXPECT_EQ(TamselJson::GetLastDecode(), copy);
    EXPECT_TRUE(TamselJson::JSONDecode(std::string("[1, x]")).IsNull());
    // The "x" stands at byte 4. Fewer than five bytes lie before it and fewer than fifteen after
    // it, so the snippet is the whole text.
    EXPECT_EQ(TamselJson::GetLastErrorIndex(), 4);
    EXPECT_EQ(TamselJson::GetLastErrorSnippet(), "[1, x]");
}

// A null pointer is not treated as a text: it gives null but leaves the error state alone. The
// index 0 seen at the end is still that of "tru"; a successful decode would have made it -1.
TEST(TamselJsonReader, NullTextKeepsTheLastErrorPosition) {
    TamselJson::JSONDecode("tru");
    EXPECT_TRUE(TamselJson::JSONDecode(static_cast<const char*>(nullptr)).IsNull());
    EXPECT_EQ(TamselJson::GetLastErrorIndex(), 0);
}

TEST(TamselJsonReader, ErrorSnippetSpansFiveBeforeToFifteenAfter) {
    // One bracket and 49 blanks put the "x" at byte 50 of 100, far enough from both ends that the
    // snippet is not clipped.
    std::string text = "[" + std::string(49, ' ') + "x" + std::string(49, 'a');
    ASSERT_EQ(text.size(), 100u);
    TamselJson::JSONDecode(text);
    ASSERT_EQ(TamselJson::GetLastErrorIndex(), 50);
    // Bytes 45 to 65: five before the error, the byte at the error itself and fifteen after it, 21
    // in all.
    EXPECT_EQ(TamselJson::GetLastErrorSnippet(), text.substr(45, 21));
    EXPECT_EQ(TamselJson::GetLastDecode(), text);

    // The error at byte 1 has one byte before it and none after, so the window is clipped at both
    // ends of the text.
    TamselJson::JSONDecode("[x");
    EXPECT_EQ(TamselJson::GetLastErrorSnippet(), "[x");
    // The snippet never cuts a character in two.
    TamselJson::JSONDecode(
        "[\"\xC3\xA9"
        "a\", x]");
    // The two-byte character takes bytes 2 and 3, which puts the "x" at 8. Five bytes back is 3,
    // the second half of that character, so the snippet starts one byte earlier, at 2.
    ASSERT_EQ(TamselJson::GetLastErrorIndex(), 8);
    EXPECT_EQ(TamselJson::GetLastErrorSnippet(),
              "\xC3\xA9"
              "a\", x]");
}

// The limit counts open containers. Exactly that many brackets still read; with one more, the
// reader stops at the bracket that goes too far, whose position counted from zero equals the
// limit.
TEST(TamselJsonReader, NestingDeeperThanTheLimitFails) {
    const int limit = TamselJson::MAX_DEPTH;
    const std::string deepest = std::string(limit, '[') + std::string(limit, ']');
    EXPECT_TRUE(Decode(deepest).IsArray());
    const std::string tooDeep = std::string(limit + 1, '[') + std::string(limit + 1, ']');
    EXPECT_TRUE(TamselJson::JSONDecode(tooDeep).IsNull());
    EXPECT_EQ(TamselJson::GetLastErrorIndex(), limit);
}

TEST(TamselJsonReader, TextsBeyondTheBoundsAreRefusedWithAnError) {
    // Opened before the decodes, so that the errors they log can be looked up here.
    Engine::ScopedLogCapture log;
    // Far deeper than the limit, yet the reported index is that of the first bracket too many:
    // reading stops there instead of following the nesting down.
    EXPECT_TRUE(TamselJson::JSONDecode(std::string(60000, '[') + std::string(60000, ']')).IsNull());
    EXPECT_EQ(TamselJson::GetLastErrorIndex(), TamselJson::MAX_DEPTH);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "nesting deeper than 512 levels is refused at byte 512"));
    // Three bytes of valid JSON and then blanks, MAX_TEXT_BYTES of them, so the text is 3 bytes
    // over the bound. The reader could have stopped after "[1]", but the size is judged before
    // anything is read, hence index 0 and the total of 16777219 in the log.
    const std::string oversize = "[1]" + std::string(TamselJson::MAX_TEXT_BYTES, ' ');
    EXPECT_TRUE(TamselJson::JSONDecode(oversize).IsNull());
    EXPECT_EQ(TamselJson::GetLastErrorIndex(), 0);
    EXPECT_TRUE(TamselJson::GetLastDecode().empty()) << "an oversize text is not copied";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "A JSON text of 16777219 bytes is refused unread"));
    // A refusal must not leave depth or error state behind that would spoil the next decode.
    EXPECT_TRUE(TamselJson::JSONDecode("[1, [2]]").IsArray()) << "and the next text reads as before";
}

// The other thread decodes successfully in between. Were the state shared, the index here would be
// -1 and the last text "[1]".
TEST(TamselJsonReader, ErrorStateBelongsToTheCallingThread) {
    TamselJson::JSONDecode("tru");
    std::thread other([] { TamselJson::JSONDecode("[1]"); });
    // Joined before the checks, so that the other decode has surely happened by then.
    other.join();
    EXPECT_EQ(TamselJson::GetLastErrorIndex(), 0);
    EXPECT_EQ(TamselJson::GetLastDecode(), "tru");
}

TEST(TamselJsonStrings, EscapesReadAsUtf8) {
    // The expected side is a std::string and not a C string because one case is a single zero
    // byte, which needs an explicit length. A surrogate pair joins into one character: d83d and
    // de00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, four bytes in UTF-8. A high surrogate
    // followed by some other escape is replaced alone, and the escape after it is still read, so
    // the "A" survives. The UTF-8 form of a surrogate gives one replacement character for each of
    // its three bytes.
    const struct {
        const char* json;
        std::string text;
    } cases[] = {
        {R"("caf\u00e9")", "caf\xC3\xA9"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\uD834\uDD1E")", "\xF0\x9D\x84\x9E"},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0000")", std::string(1, '\0')},
        // Unpaired surrogates read as the replacement character.
        {R"("\ud83d")", "\xEF\xBF\xBD"},
        {R"("\ude00x")", "\xEF\xBF\xBDx"},
        {R"("\ud83d\u0041")",
         "\xEF\xBF\xBD"
         "A"},
        // Malformed UTF-8 in the text reads as the replacement character too.
        {"\"a\xFF\"", "a\xEF\xBF\xBD"},
        {"\"\xED\xA0\x80\"", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        const JsonValue value = Decode(c.json);
        // Asserted, so that the text is not taken from a value of another kind.
        ASSERT_TRUE(value.IsString()) << c.json;
        EXPECT_EQ(value.AsString(), c.text) << c.json;
    }
}

TEST(TamselJsonStrings, WriterEscapesEverythingOutsidePrintableAscii) {
    const struct {
        std::string text;
        const char* json;
    } cases[] = {
        {"caf\xC3\xA9", R"("caf\u00e9")"},
        {"\x7F", R"("\u007f")"},
        {"a/b", R"("a/b")"},
        {"\"\\\b\t\n\f\r", R"("\"\\\b\t\n\f\r")"},
        {std::string("\x01\0", 2), R"("\u0001\u0000")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
        {"\xE2\x82\xAC", R"("\u20ac")"},
        {"bad\xFF", R"("bad\ufffd")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(JsonValue(c.text)), c.json) << c.json;
        // Each text reads back as it was, apart from the one with a malformed byte: the writer has
        // already put U+FFFD in its place, so the byte itself is lost.
        EXPECT_EQ(Decode(c.json).AsString(), c.text == "bad\xFF" ? "bad\xEF\xBF\xBD" : c.text) << c.json;
    }
    // A char is stored as a text of one character, not as its numeric code.
    EXPECT_EQ(Encode(JsonValue('x')), "\"x\"");
}

// Number texts read as the standard parser reads them, to the bit: short
// decimals, long ones, exponents at and past the exact powers of ten, zeros.
TEST(TamselJsonNumbers, ReadAsTheStandardParserReadsThem) {
    // 9007199254740993 is 2^53 + 1 and lies halfway between two doubles; ties go to the even one,
    // so it has to read as 9007199254740992. The 24-digit number holds more digits than a 64-bit
    // integer can, so digits cannot simply be gathered in one.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "0.0",
                                      "-0.0e5",
                                      "1e22",
                                      "1e23",
                                      "1e-22",
                                      "1e-23",
                                      "0.1",
                                      "-0.3",
                                      "9007199254740992",
                                      "9007199254740993",
                                      "123456789012345678901234",
                                      "2.5E+3",
                                      "1.",
                                      "4.35",
                                      "0.000001",
                                      "17.0e-1",
                                      "-123.456e2"};
    std::mt19937_64 random(11);
    for (int i = 0; i < 2000; ++i) {
        // The modulus grows from 2 to 2^60 and starts over, so short and long digit runs come up
        // equally often; a plain 64-bit draw would nearly always have 19 or 20 digits.
        const std::uint64_t digits = random() % (std::uint64_t(1) << (i % 60 + 1));
        // Ranges from -30 to 29, which crosses 22 on both sides, the last power of ten a double
        // holds exactly.
        const int exponent = static_cast<int>(random() % 60) - 30;
        std::string text = std::to_string(digits);
        // Halving the text leaves a digit on both sides of the point: "12345" becomes "12.345",
        // and one-digit texts are passed over.
        if (i % 3 == 0 && text.size() > 1) text = text.substr(0, text.size() / 2) + "." + text.substr(text.size() / 2);
        if (i % 2 == 0) text += std::string("e").append(std::to_string(exponent));
        if (i % 5 == 0) text = std::string("-").append(text);
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const JsonValue read = Decode(text);
        ASSERT_TRUE(read.IsNumber()) << text;
        // Minus zero equals plus zero when compared, so the sign is checked on its own.
        EXPECT_EQ(std::signbit(read.AsNumber()), std::signbit(expected)) << text;
        EXPECT_EQ(read.AsNumber(), expected) << text;
    }
}

TEST(TamselJsonNumbers, WrittenAsRoundTripTexts) {
    // Fifteen significant digits are used if they read back to the same double, otherwise
    // seventeen: 1/3 needs the long form, 0.1 does not. The exponent form starts at 1E+15 and
    // below 0.0001, so 999999999999999 is still written out while 0.00001 becomes 1E-05. Exponents
    // have at least two digits, and trailing zeros are dropped.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {5, "5"},
        {0.5, "0.5"},
        {0.0001, "0.0001"},
        {1e16, "1E+16"},
        {0.00001, "1E-05"},
        {1e15, "1E+15"},
        {999999999999999, "999999999999999"},
        {-123.25, "-123.25"},
        {0.1, "0.1"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
        {1.0 / 3.0, "0.33333333333333331"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {1.5e300, "1.5E+300"},
        {-0.0, "-0"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(JsonValue(c.value)), c.text);
        EXPECT_EQ(Decode(c.text).AsNumber(), c.value) << c.text;
    }
    // The float is widened to double first, so the digits of the widened value appear, not "0.1".
    EXPECT_EQ(Encode(JsonValue(0.1f)), "0.10000000149011612");
    // Integers are written by the same rule as doubles. 2^60 does not survive fifteen digits;
    // seventeen give 1.1529215046068470, whose last zero is dropped.
    EXPECT_EQ(Encode(JsonValue(std::int64_t{1} << 60)), "1.152921504606847E+18");
    EXPECT_EQ(Encode(JsonValue(42u)), "42");
}

// The round-trip text agrees with the C library's %.15G and %.17G, which
// follow the same rules, for random doubles (subnormal ones included), short
// decimals and floats widened to double.
TEST(TamselJsonNumbers, RoundTripTextMatchesTheCLibrary) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_real_distribution<double> unit(-1000.0, 1000.0);
    // With the upper twelve bits zero and the lower 52 not all zero, the pattern is a positive
    // subnormal; starting at 1 leaves out zero itself.
    std::uniform_int_distribution<std::uint64_t> subnormalBits(1, (std::uint64_t{1} << 52) - 1);
    for (int i = 0; i < 5000; ++i) {
        double value = 0;
        // Five sources take turns, so each gets a thousand values.
        switch (i % 5) {
            case 0: {
                // Random bits reach every magnitude, which a uniform draw over a range would not.
                // They are copied rather than cast, because reading an integer through a double
                // pointer is undefined behaviour.
                const std::uint64_t pattern = bits(random);
                std::memcpy(&value, &pattern, sizeof value);
                break;
            }
            case 1:
                value = unit(random);
                break;
            case 2: {
                const std::uint64_t pattern = subnormalBits(random);
                std::memcpy(&value, &pattern, sizeof value);
                break;
            }
            case 3:
                // Rounds to three decimals, giving values whose fifteen-digit text usually
                // suffices.
                value = std::round(unit(random) * 1000.0) / 1000.0;
                break;
            default:
                // Passing through float drops the lower bits, so the widened value usually needs
                // seventeen digits.
                value = static_cast<double>(static_cast<float>(unit(random) / 997.0));
                break;
        }
        // Random bit patterns can be infinities or NaN, which have no number text to compare.
        if (!std::isfinite(value)) {
            continue;
        }
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.15G", value);
        // The same choice as in the tested code, made with the C library: keep fifteen digits only
        // if they read back exactly.
        if (std::strtod(expected, nullptr) != value) {
            std::snprintf(expected, sizeof expected, "%.17G", value);
        }
        ASSERT_EQ(NumberText::FormatRoundTrip(value), expected);
    }
}

TEST(TamselJsonWriter, WritesObjectsArraysAndLiterals) {
    // "b" is put in before "a", so that the unsorted and the sorted text differ.
    JsonObjectPtr table = MakeObject({{"b", 1}, {"a", MakeArray({true, nullptr, "x"})}});
    EXPECT_EQ(Encode(table, false, false), R"({"b":1, "a":[true, null, "x"]})");
    EXPECT_EQ(Encode(table, false, true), R"({"a":[true, null, "x"], "b":1})");
    EXPECT_EQ(Encode(table, true, true),
              "{\n"
              "    \"a\": [\n"
              "        true,\n"
              "        null,\n"
              "        \"x\"\n"
              "    ],\n"
              "    \"b\": 1\n"
              "}");
    // Empty containers stay on one token pair without blanks inside.
    EXPECT_EQ(Encode(MakeObject()), "{}");
    EXPECT_EQ(Encode(MakeArray()), "[]");
    EXPECT_EQ(Encode(false), "false");
    EXPECT_EQ(Encode(nullptr), "null");
}

// Sorting is by bytes at every depth: no device language changes it.
TEST(TamselJsonWriter, SortsByNameAtEveryDepth) {
    // Byte order puts capitals before small letters and anything beyond ASCII last: B is 0x42, a
    // is 0x61, z is 0x7A and the accented letter starts with 0xC3.
    JsonObjectPtr inner = MakeObject({{"z", 1}, {"B", 2}, {"a", 3}, {"\xC3\xA9", 4}});
    // The same table hangs in two places. That is sharing and not a cycle, so the writer accepts
    // it and writes it out twice.
    JsonObjectPtr outer = MakeObject({{"y", MakeArray({inner})}, {"x", inner}});
    EXPECT_EQ(Encode(outer, false, true),
              R"({"x":{"B":2, "a":3, "z":1, "\u00e9":4}, "y":[{"B":2, "a":3, "z":1, "\u00e9":4}]})");
    // The table itself keeps its own order.
    EXPECT_EQ(inner->Entries().front().first, "z");
}

// A document written member by member is the text of the table that holds
// the same members; without white space it is that text with none between
// the tokens (strings untouched).
TEST(TamselJsonWriter, MemberByMemberAndWithoutWhitespaceGiveTheTablesText) {
    JsonObjectPtr inner = MakeObject({{"z", 1}, {"a b", "c, d: e"}});
    JsonObjectPtr table =
        MakeObject({{"id", "caf\xC3\xA9 \"x\""}, {"at", MakeArray({0.1, -2, 1e300})}, {"on", true}, {"in", inner}});
    for (const std::string_view separator : {JsonTextWriter::SEPARATOR, JsonTextWriter::TIGHT_SEPARATOR}) {
        // The writer appends to the string it is given, so the text already there has to survive.
        std::string text = "prefix";
        {
            JsonTextWriter writer(text, false, separator);
            writer.BeginObject();
            writer.WriteKey("id");
            writer.WriteText("caf\xC3\xA9 \"x\"");
            writer.WriteKey("at");
            writer.BeginArray();
            EXPECT_TRUE(writer.WriteNumber(0.1));
            EXPECT_TRUE(writer.WriteNumber(-2));
            EXPECT_TRUE(writer.WriteValue(1e300));
            // A refused number must leave no trace, not even a separator. If it did, the
            // comparison with the table's text below would fail.
            EXPECT_FALSE(writer.WriteNumber(std::numeric_limits<double>::infinity())) << "nothing is written";
            writer.EndArray();
            writer.WriteKey("on");
            writer.WriteBool(true);
            writer.WriteKey("in");
            EXPECT_TRUE(writer.WriteObject(*inner));
            writer.EndObject();
        }
        std::string whole = "prefix";
        {
            JsonTextWriter writer(whole, false, separator);
            EXPECT_TRUE(writer.WriteObject(*table));
        }
        // Also shows that commas and colons are placed by the writer itself, as the calls above
        // never ask for them.
        EXPECT_EQ(text, whole);
    }
    EXPECT_EQ(*TamselJson::JSONEncode(*table),
              R"({"id":"caf\u00e9 \"x\"", "at":[0.1, -2, 1E+300], "on":true, "in":{"z":1, "a b":"c, d: e"}})");
    EXPECT_EQ(*TamselJson::JSONEncodeWithoutWhitespace(*table),
              R"({"id":"caf\u00e9 \"x\"","at":[0.1,-2,1E+300],"on":true,"in":{"z":1,"a b":"c, d: e"}})");
    // Sorting reaches the inner table too, where "a b" now comes before "z".
    EXPECT_EQ(*TamselJson::JSONEncodeWithoutWhitespace(*table, true),
              R"({"at":[0.1,-2,1E+300],"id":"caf\u00e9 \"x\"","in":{"a b":"c, d: e","z":1},"on":true})");
    // One number that JSON cannot express makes the whole encode fail; no partial text is handed
    // out.
    table->Set("bad", std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(TamselJson::JSONEncodeWithoutWhitespace(*table));
}

TEST(TamselJsonWriter, RefusesWhatCannotBeReadBack) {
    // JSON has no notation for NaN or the infinities. They are refused at the top level and inside
    // a container alike.
    EXPECT_FALSE(TamselJson::JSONEncode(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(TamselJson::JSONEncode(MakeArray({1, std::numeric_limits<double>::infinity()})).has_value());
    EXPECT_FALSE(TamselJson::JSONEncode(-std::numeric_limits<double>::infinity()).has_value());

    JsonObjectPtr loop = MakeObject();
    // The table now contains itself, so writing it out would never end; the encode has to give up
    // and return nothing.
    loop->Set("self", loop);
    EXPECT_FALSE(TamselJson::JSONEncode(loop).has_value());
    loop->Clear();  // breaks the cycle so the table is freed

    JsonArrayPtr deep = MakeArray();
    JsonArrayPtr tip = deep;
    // Starts at 1 because the outermost array already counts as a level. The loop ends with
    // exactly MAX_DEPTH nested arrays, and tip is the innermost.
    for (int i = 1; i < TamselJson::MAX_DEPTH; ++i) {
        JsonArrayPtr next = MakeArray();
        tip->push_back(next);
        tip = next;
    }
    EXPECT_TRUE(TamselJson::JSONEncode(deep).has_value());
    // One level more, added through the shared pointer and therefore visible from the outermost
    // array. The writer's limit matches the reader's, so what it writes can be decoded again.
    tip->push_back(MakeArray());
    EXPECT_FALSE(TamselJson::JSONEncode(deep).has_value());
}

TEST(TamselJsonFormat, IndentsCompactText) {
    // The formatter works on the characters of the text without decoding it. An opening brace
    // always breaks the line and indents, so even an empty object is spread over three lines,
    // unlike in the human-readable encode.
    EXPECT_EQ(TamselJson::JSONFormat("{}"), "{\n    \n}");
    EXPECT_EQ(TamselJson::JSONFormat(R"({"a b":"x, [y]: {z}"})"), "{\n    \"a b\": \"x, [y]: {z}\"\n}");
    // An escaped quote does not end the string; an escaped backslash does not escape it.
    EXPECT_EQ(TamselJson::JSONFormat(R"(["q\"[", "b\\", 1])"), "[\n    \"q\\\"[\",\n    \"b\\\\\",\n    1\n]");
    // Unbalanced closers never indent below the margin.
    EXPECT_EQ(TamselJson::JSONFormat("]]"), "\n]\n]");
}

TEST(TamselJsonWriter, NestedValuesSurviveARoundTrip) {
    JsonObjectPtr document = MakeObject({
        {"name", "Track \"One\"\n\xE2\x9C\x93"},
        {"laps", 3},
        {"best", 61.234},
        {"tiny", 1e-300},
        {"flags", MakeArray({true, false, nullptr})},
        {"grid", MakeObject({{"rows", MakeArray({MakeArray({1, 2}), MakeArray()})}, {"empty", MakeObject()}})},
    });
    // White space must not matter to the reader, so both layouts have to give the same document.
    for (const bool humanReadable : {false, true}) {
        const std::string text = Encode(document, humanReadable, false);
        const JsonValue back = Decode(text);
        ASSERT_TRUE(back.IsObject());
        // Encoding what was read has to give the same text again, which also covers member order
        // and number digits.
        EXPECT_EQ(Encode(back, humanReadable, false), text);
        // Checks the value itself, since a mistake that reader and writer share would cancel out
        // in the text comparison.
        EXPECT_EQ(back.AsObject()->Find("name")->AsString(), "Track \"One\"\n\xE2\x9C\x93");
    }
}

// Tables of every size read back in their text's order, a name given again
// keeping its first place with its last value, and every member found by
// name, also after members are removed and added (15: a name given again
// brings the table down to the size searched in order); containers kept from a
// document stay whole after the rest of it is gone.
TEST(TamselJsonReader, TablesOfEverySizeKeepOrderAndFindEveryMember) {
    for (const int count : {1, 5, 15, 16, 17, 40, 300}) {
        std::string text = "{";
        // Every member ends with a comma, so the closing part can be appended without a special
        // case.
        for (int i = 0; i < count; ++i) text += "\"member" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        text += "\"member0\":\"again\", \"list\":[{\"x\":1}, [2]]}";
        const JsonValue value = Decode(text);
        ASSERT_TRUE(value.IsObject()) << count;
        JsonObject& table = *value.TryObject();
        // The second "member0" adds no entry and "list" adds one, hence count + 1.
        ASSERT_EQ(table.Count(), static_cast<std::size_t>(count) + 1) << count;
        EXPECT_EQ(table.Entries().front().first, "member0");
        EXPECT_EQ(table.Entries().front().second.AsString(), "again") << count;
        for (int i = 1; i < count; ++i) {
            const std::string name = "member" + std::to_string(i);
            EXPECT_EQ(table.Entries()[static_cast<std::size_t>(i)].first, name);
            ASSERT_NE(table.Find(name), nullptr) << name;
            EXPECT_EQ(table.Find(name)->AsNumber(), i);
        }
        EXPECT_EQ(table.Find("absent"), nullptr);
        // Removing the first entry moves the position of the others, so the lookups that follow
        // would fail if a name still led to its old place.
        EXPECT_TRUE(table.Remove("member0"));
        EXPECT_EQ(table.Find("member0"), nullptr);
        table.Set("added", 7);
        EXPECT_EQ(table.Find("added")->AsInteger(), 7);
        // With a count of 1 there is no "member1" to look for.
        if (count > 1) {
            EXPECT_EQ(table.Find("member1")->AsNumber(), 1);
        }
        // One member was removed and one added, so the count is back where it was.
        EXPECT_EQ(table.Count(), static_cast<std::size_t>(count) + 1);
    }

    // What is taken out of a document (a shared list, a list's elements
    // moved away, a copied table) outlives it and still grows.
    JsonArrayPtr kept;
    JsonArray taken;
    JsonObject copied;
    {
        std::string text = "[";
        for (int i = 0; i < 200; ++i)
            text += "{\"i\":" + std::to_string(i) + ", \"list\":[" + std::to_string(i) + "]},";
        // The comma left after the last table is accepted by the reader.
        text += "]";
        const JsonValue document = Decode(text);
        // The last table is number 199, and its list is shared here, not copied.
        kept = document.AsArray()->back().AsObject()->Find("list")->AsArray();
        // Moves the elements out of the list while the list object itself stays with the document.
        taken = std::move(*document.AsArray()->at(150).AsObject()->Find("list")->AsArray());
        copied = *document.AsArray()->at(100).AsObject();
    }
    // The document went out of scope with the block above, so any storage still tied to it would
    // be used after its end from here on.
    kept->push_back("more");
    EXPECT_EQ(Encode(JsonValue(kept)), "[199, \"more\"]");
    for (int i = 0; i < 40; ++i) taken.push_back(i);
    // The one element taken over, 150, plus the forty added.
    EXPECT_EQ(taken.size(), 41u);
    EXPECT_EQ(taken.front().AsNumber(), 150);
    EXPECT_EQ(taken.back().AsInteger(), 39);
    for (int i = 0; i < 40; ++i) copied.Set("member" + std::to_string(i), i);
    EXPECT_EQ(copied.Find("i")->AsNumber(), 100);
    EXPECT_EQ(copied.Find("member39")->AsInteger(), 39);
}

TEST(TamselJsonExtensions, HashtableFromJsonGivesAnObjectAlways) {
    EXPECT_EQ(TamselJsonExtensions::HashtableFromJson(R"({"a":1})")->Count(), 1u);
    // An array, a number, a broken text and an empty one all give an empty table, never a null
    // pointer, so callers can use the result without a check.
    for (const char* text : {"[1]", "2", "nonsense", ""}) {
        JsonObjectPtr table = TamselJsonExtensions::HashtableFromJson(text);
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->Empty());
    }
}

TEST(TamselJsonExtensions, ToJsonWritesTablesAndTextDictionaries) {
    JsonObjectPtr table = MakeObject({{"b", 1}, {"a", 2}});
    // The second argument asks for sorted names; the table itself has "b" first.
    EXPECT_EQ(TamselJsonExtensions::ToJson(table, true), R"({"a":2, "b":1})");
    EXPECT_EQ(TamselJsonExtensions::ToJson(JsonObjectPtr()), "null");
    // A std::map already iterates in key order, so its text comes out sorted without asking.
    const std::map<std::string, std::string> texts = {{"k", "v\xC3\xA9"}, {"a", ""}};
    EXPECT_EQ(TamselJsonExtensions::ToJson(texts), R"({"a":"", "k":"v\u00e9"})");
}

}  // namespace
