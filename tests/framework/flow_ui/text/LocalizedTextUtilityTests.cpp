// Line breaking measured by a stand-in width (one unit a code point, so a
// piece "ab " is 3 wide), the lookup without a service, and capitals for
// display against what Python's str.upper() gives for the same words.
#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "tests/framework/flow_ui/text/TextTestSupport.h"

using Tamsel::UI::Components::Text::LocalizedTextUtility;

namespace {

// Counts code points, not bytes, so a Chinese character of three UTF-8 bytes is 1 wide. This lets
// the expected line breaks be worked out by hand.
float CodePointWidth(std::string_view text) { return static_cast<float>(Tamsel::Extensions::Unicode::Length(text)); }

class LocalizedTextUtilityTest : public TextComponentTesting::TextComponentTest {};

// The zero-width space U+200B in UTF-8. It is a std::string so that it can be joined to the
// literals in the cases with +.
const std::string ZWSP = "\xE2\x80\x8B";

}  // namespace

TEST_F(LocalizedTextUtilityTest, SplitLinesBreaksWhereTheRunningWidthReachesTheLine) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // A line breaks when its running width is equal to or above the limit, and each piece counts
    // its trailing space. For "aa bb cc" the first two pieces add up to 6: at width 6 that already
    // breaks, at width 7 it fits and only "cc", which would make 9, moves on. The trailing space
    // is measured but does not appear in the resulting line.
    const std::vector<Case> cases = {
        {"fits", "aa bb", 100, {"aa bb"}},
        {"reaching the width breaks", "aa bb cc", 6, {"aa", "bb", "cc"}},
        {"just under the width", "aa bb cc", 7, {"aa bb", "cc"}},
        {"repeated spaces give no empty word", "a    b", 100, {"a b"}},
        {"a word wider than the line stands alone", "abcdefgh ij", 4, {"abcdefgh", "ij"}},
        {"a leading punctuation mark stays on the line before", "ab cd !ef", 7, {"ab cd !", "ef"}},
        {"what follows the mark keeps its space", "ab cd ,ef gh", 7, {"ab cd ,", "ef gh"}},
        {"a lone mark ends the line", "ab cd ! ef", 7, {"ab cd !", "ef"}},
        {"without zero-width spaces only spaces break",
         "abc\xE3\x80\x81"
         "def gh",
         5,
         {"abc\xE3\x80\x81"
          "def",
          "gh"}},
        {"zero-width spaces break beside spaces", "ab cd" + ZWSP + "ef", 6, {"ab", "cd", "ef"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LocalizedTextUtility::SplitLines(c.text, c.width, CodePointWidth), c.lines);
    }
}

TEST_F(LocalizedTextUtilityTest, LanguagesWithoutSpacesJoinTheirPiecesWithoutOne) {
    // Three pieces of two characters each, with zero-width spaces as the only places to break.
    const std::string text = "\xE4\xBD\xA0\xE5\xA5\xBD" + ZWSP + "\xE4\xB8\x96\xE7\x95\x8C" + ZWSP +
                             "\xE6\x9C\x8B\xE5\x8F\x8B";  // 你好, 世界, 朋友
    const std::vector<std::string> joined = {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C",
                                             "\xE6\x9C\x8B\xE5\x8F\x8B"};
    struct Case {
        const char* locale;
        bool withoutSpaces;
    } cases[] = {{"zh", true}, {"zh-Hant", true}, {"zh-Hans", false}, {"ja", false}, {"fr", false}};
    // Width 5 separates the two ways of joining. Without spaces two pieces measure 4 and share a
    // line, and the third would make 6. With a space each piece measures 3, so two already reach 6
    // and every piece gets its own line. Only zh and zh-Hant are expected to join without spaces.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // SplitLines takes no locale argument, so the current locale has to be put in place before
        // each call.
        UseLocalization(c.locale);
        const auto lines = LocalizedTextUtility::SplitLines(text, 5, CodePointWidth);
        if (c.withoutSpaces)
            EXPECT_EQ(lines, joined);
        else
            EXPECT_EQ(lines.size(), 3u) << "with a space after each piece, each piece fills its own line";
    }
}

TEST_F(LocalizedTextUtilityTest, FormatMultilineKeepsParagraphsAndRefusesBadArguments) {
    // Each paragraph is broken on its own, and the empty one between the two line breaks survives
    // as an empty line.
    EXPECT_EQ(LocalizedTextUtility::FormatMultiline("aa bb cc\n\ndd", 7, CodePointWidth), "aa bb\ncc\n\ndd");
    // The space after "a" stays because it is inside the joined text. Only the leading space and
    // the line break left by the empty last line are trimmed.
    EXPECT_EQ(LocalizedTextUtility::JoinLines({" a ", "b", ""}), "a \nb") << "joined, then trimmed at both ends";
    EXPECT_EQ(LocalizedTextUtility::JoinLines({}), "");
    EXPECT_THROW(LocalizedTextUtility::FormatMultiline("a", -1, CodePointWidth), Tamsel::ArgumentOutOfRangeException);
    // A fraction between -1 and 0 is refused too, so the check has to be made on the float itself;
    // cut to an integer it would pass as 0. Zero is the smallest width accepted, as the last check
    // shows.
    EXPECT_THROW(LocalizedTextUtility::SplitLines("a", -0.5f, CodePointWidth), Tamsel::ArgumentOutOfRangeException);
    EXPECT_THROW(LocalizedTextUtility::FormatMultiline("a", 1, nullptr), Tamsel::ArgumentNullException);
    EXPECT_NO_THROW(LocalizedTextUtility::FormatMultiline("a", 0, CodePointWidth));
}

TEST_F(LocalizedTextUtilityTest, TheLookupKeepsTheDefaultWithoutAServiceAndAsksOneWhenThere) {
    // This has to come before UseLocalization, since it relies on the test starting with no
    // service installed.
    EXPECT_EQ(LocalizedTextUtility::GetLocalizedText("KEY", "fallback"), "fallback");
    UseLocalization("en", {{"KEY", "Text"}});
    EXPECT_EQ(LocalizedTextUtility::GetLocalizedText("KEY", "fallback"), "Text");
    EXPECT_EQ(LocalizedTextUtility::GetLocalizedText("OTHER", "fallback"), "fallback");
}

TEST_F(LocalizedTextUtilityTest, CapitalsMatchPythonsUpperForCyrillicGreekAndSharpS) {
    // Expected values are what Python 3's str.upper() gives for the same words.
    struct Case {
        // Both strings are UTF-8. The capital form can have more letters than the original, as
        // sharp s becomes SS, and it can need a different lead byte, as with Cyrillic D1 80, which
        // becomes D0 A0. Accented Greek letters keep their accent, both forms of small sigma give
        // the same capital, and commas and spaces pass through unchanged.
        std::string text, upper;
    } cases[] = {
        {"stra\xC3\x9F"
         "e",
         "STRASSE"},
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         "GR\xC3\x96SSE"},
        {"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80",
         "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2, \xD0\x9C\xD0\x98\xD0\xA0"},  // привет, мир
        {"\xD1\x91\xD0\xB6\xD0\xB8\xD0\xBA", "\xD0\x81\xD0\x96\xD0\x98\xD0\x9A"},        // ёжик
        {"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC "
         "\xCE\xAC\xCE\xAD\xCE\xAE\xCE\xAF\xCF\x8C\xCF\x8D\xCF\x8E",
         "\xCE\x95\xCE\x9B\xCE\x9B\xCE\x97\xCE\x9D\xCE\x99\xCE\x9A\xCE\x86 "
         "\xCE\x86\xCE\x88\xCE\x89\xCE\x8A\xCE\x8C\xCE\x8E\xCE\x8F"},
        {"\xCF\x82\xCF\x83 \xCF\x8A\xCF\x8B", "\xCE\xA3\xCE\xA3 \xCE\xAA\xCE\xAB"},  // ςσ ϊϋ
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalizedTextUtility::ToUpperForDisplay(c.text), c.upper);
    }
}
