/*
 * Checks JSON reading against nlohmann::json, which serves as the reference. One test feeds the
 * same texts to the library and to ParseDocument and asks for equal documents or, on refusal,
 * equal error words. The other compares what ReadWithin, Check and Parse say about the same text
 * under one size limit and one depth limit. Both walk a table, so a new edge case is a new row.
 * Expected documents come from the library at run time; only the reasons given by the bounds are
 * spelled out here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/JsonBounds.h"

namespace {

// The quick reader must give the library's document for every text the
// library reads, and refuse every text the library refuses.
TEST(JsonReadingTest, TheQuickReaderReadsWhatTheLibraryReads) {
    // Many rows sit on the edge of a range. 18446744073709551615 is the largest unsigned 64-bit
    // value and -9223372036854775808 the smallest signed one, so the number one further out no
    // longer fits an integer and is read as floating point. 1e-400 underflows to zero and is
    // accepted, while 1e400 among the refused rows overflows. With a repeated key the last value
    // stays, so {"a": 1, "a": 2} gives 2.
    const std::vector<std::string> read = {"{}",
                                           "[]",
                                           "  7 \n\r\t",
                                           "-0",
                                           "-0.0",
                                           "0.1",
                                           "1.5E-3",
                                           "1e+5",
                                           "[1e-400]",
                                           "[1.7976931348623157e308]",
                                           "18446744073709551615",
                                           "18446744073709551616",
                                           "-9223372036854775808",
                                           "-9223372036854775809",
                                           R"({"b": 1, "a": {"x": [1, {"a": null}]}, "b": [true, false]})",
                                           R"({"a": 1, "a": 2})",
                                           R"("\u00e9\ud83d\ude00\/\b\f\n\r\t\"\\")",
                                           "\"\\u0000\"",
                                           "\"\xC3\xA9\xF0\x9F\x98\x80\"",
                                           "\xEF\xBB\xBF[1]",
                                           R"({"position": {"x": -1.25, "y": 3e2}, "children": [{"name": "Wheel 1"}]})",
                                           std::string(600, '[') + std::string(600, ']')};
    for (const std::string& text : read) {
        const nlohmann::json expected = nlohmann::json::parse(text);
        const nlohmann::json document = Engine::JsonBounds::ParseDocument(text);
        EXPECT_EQ(document, expected) << text;
        // Equality alone is too weak, since the library compares numbers by value across their
        // kinds: 0 equals -0.0, and 1 equals 1.0. The dumped text tells them apart.
        EXPECT_EQ(document.dump(), expected.dump()) << text;
    }

    const std::vector<std::string> refused = {"",
                                              " ",
                                              "[1,]",
                                              R"({"a": 1,})",
                                              "01",
                                              "[-01]",
                                              "-",
                                              "1.",
                                              "1e",
                                              ".5",
                                              "tru",
                                              "nulll",
                                              "[true false]",
                                              R"({"a" 1})",
                                              "{1: 2}",
                                              "[1] x",
                                              "1e400",
                                              "-1e400",
                                              "\"\\ud83d\"",
                                              "\"\\ude00\"",
                                              "\"\\ud83d\\u0041\"",
                                              "\"\\x\"",
                                              "\"a\tb\"",
                                              "\"\xC0\x80\"",
                                              "\"\xED\xA0\x80\"",
                                              "\"\xF4\x90\x80\x80\"",
                                              "\"\xE0\x80\x80\"",
                                              "\xEF\xBB[1]",
                                              "[\"open",
                                              R"({"a": [1, 2})"};
    for (const std::string& text : refused) {
        EXPECT_FALSE(Engine::JsonBounds::ReadQuickly(text)) << text;
        // Stays empty if the library unexpectedly reads the text, so the comparison further down
        // cannot pass by accident.
        std::string libraryWords;
        try {
            const nlohmann::json read = nlohmann::json::parse(text);
            ADD_FAILURE() << "the library reads " << text << " as " << read.dump();
        } catch (const nlohmann::json::exception& e) {
            libraryWords = e.what();
        }
        try {
            const nlohmann::json read = Engine::JsonBounds::ParseDocument(text);
            ADD_FAILURE() << "read " << text << " as " << read.dump();
        } catch (const nlohmann::json::exception& e) {
            // One side is a std::string, so this compares the characters and not two pointers.
            EXPECT_EQ(e.what(), libraryWords) << "refused in the library's words, at its byte: " << text;
        }
    }
}

// A reader reads a text once where it is within its bounds and well formed;
// what it refuses, and why, stays as the bounds checked before the read say.
TEST(JsonReadingTest, ABoundedReadRefusesWhatTheBoundsRefuseInTheirWords) {
    // The first row lies just inside both limits, with 15 bytes and 2 levels.
    const Engine::JsonBounds bounds{.maxBytes = 16, .maxDepth = 2};
    const std::string deeper = "it nests deeper than 2 levels";
    struct Case {
        std::string text;
        bool readWithin;      // by the quicker reader, within the bounds
        std::string check;    // Check's reason ("" when the text is within the bounds)
        std::string refusal;  // Parse's reason ("" when it reads the text)
    } cases[] = {
        {R"([[1], {"a": 2}])", true, "", ""},
        {"[[[1]]]", false, deeper, deeper},
        {"[[[", false, deeper, deeper},
        {R"(["[[["])", true, "", ""},
        {"[1, 2, 3, 4, 5, 6, 7]", false, "it is 21 bytes, more than the 16 allowed",
         "it is 21 bytes, more than the 16 allowed"},
        {"[1,]", false, "", "it is not valid JSON"},
    };
    for (const Case& c : cases) {
        // ReadWithin comes back empty for a broken bound and for malformed text alike. Check looks
        // at the bounds alone, so it has no complaint about "[1,]", and the reason there is
        // Parse's. "[[[" is both too deep and unfinished, and depth is the reason given. Brackets
        // inside a string do not count as levels.
        EXPECT_EQ(bounds.ReadWithin(c.text).has_value(), c.readWithin) << c.text;
        EXPECT_EQ(bounds.Check(c.text).value_or(""), c.check) << c.text;
        std::string refusal;
        const auto parsed = bounds.Parse(c.text, &refusal);
        EXPECT_EQ(refusal, c.refusal) << c.text;
        // A document comes back exactly when no reason is given. A mismatch ends the test here, so
        // later rows are not tried.
        ASSERT_EQ(parsed.has_value(), c.refusal.empty()) << c.text;
        if (parsed) {
            EXPECT_EQ(*parsed, nlohmann::json::parse(c.text)) << c.text;
        }
    }
}

}  // namespace
