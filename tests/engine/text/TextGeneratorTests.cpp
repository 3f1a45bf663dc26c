/*
 * Checks TextGenerator as a pure layout step: settings and a string go into Populate, and lines,
 * characters, vertices and the fitted size are read back from the same generator. The fixture
 * holds one settings object that each test adjusts, and one generator that keeps the result of its
 * last call, so assertions on it depend on which call came before. Expected widths are summed from
 * the font's own advances instead of being fixed numbers, which ties the cases to the font's
 * metrics and not to particular pixel values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/TextGenerator.h"
#include "tests/engine/text/TextTestUtil.h"

using namespace Engine;
using namespace TextTesting;

namespace {

class TextGeneratorTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Settings.font = DefaultFont();
        m_Settings.fontSize = 20;
        m_Settings.horizontalOverflow = HorizontalWrapMode::Wrap;
        m_Settings.verticalOverflow = VerticalWrapMode::Overflow;
        m_Settings.pivot = {0, 1};  // the rectangle hangs from the origin
    }

    float Advance(char32_t c) { return m_Settings.font->GetAdvance(c, m_Settings.fontSize, FontStyle::Normal); }
    // Adds one advance per byte, so it suits ASCII strings. The unsigned loop variable keeps a
    // byte above 127 from turning negative and then into a huge code point.
    float Width(const std::string& text) {
        float sum = 0;
        for (unsigned char c : text) sum += Advance(c);
        return sum;
    }
    // Lays the text out at the given width and returns the index of the first character of each
    // line. The layout stays in m_Generator, where callers go on to read it. The height of 1000
    // drops no lines, because the fixture lets text overflow vertically.
    std::vector<int> LineStarts(const std::string& text, float width) {
        m_Settings.generationExtents = {width, 1000};
        m_Generator.Populate(text, m_Settings);
        std::vector<int> starts;
        for (const auto& line : m_Generator.lines()) starts.push_back(line.startCharIdx);
        return starts;
    }

    TextGenerationSettings m_Settings;
    TextGenerator m_Generator;
};

}  // namespace

// In the zero-width space case the characters are a, b, the space, c and d. The width has room for
// "abc", yet the break falls back to index 3, just after the space, and not to 4.
TEST_F(TextGeneratorTest, LinesBreakAfterSpacesAndBetweenWideCharacters) {
    const float words = Width("aaa bbb");
    // The second space is index 7 and stays on the first line, so "ccc" starts at 8.
    EXPECT_EQ(LineStarts("aaa bbb ccc", words + 1), (std::vector<int>{0, 8})) << "after the second space";
    EXPECT_EQ(LineStarts("aaa bbb ccc", 1e4f), (std::vector<int>{0}));
    EXPECT_EQ(LineStarts("aaa\nbbb", 1e4f), (std::vector<int>{0, 4})) << "a newline ends its line";

    // Three and a half ideographs hold three whole ones; the fourth would cross the edge, so the
    // next line starts at 3 without a space to break at.
    const float ideograph = m_Settings.font->GetAdvance(U'日', 20, FontStyle::Normal);
    // "日本語日本語" (six characters, no spaces) in three and a half ideographs.
    EXPECT_EQ(LineStarts("\u65e5\u672c\u8a9e\u65e5\u672c\u8a9e", 3.5f * ideograph), (std::vector<int>{0, 3}));
    // A Latin word between them breaks only at its edges' spaces: none here, so inside it.
    EXPECT_EQ(LineStarts("ab\u200b"
                         "cd",
                         Width("abc")),
              (std::vector<int>{0, 3}))
        << "after a zero-width space";
    // These are the lines of the last call, the zero-width space text, which has two.
    const auto& first = m_Generator.lines()[0];
    const auto& second = m_Generator.lines()[1];
    EXPECT_NEAR(first.topY - second.topY, first.height, 1e-3f) << "lines stack down by their height";
}

TEST_F(TextGeneratorTest, ALongWordBreaksInsideAndEveryLineHoldsACharacter) {
    // The extra half unit keeps rounding in the summed advances from pushing the fourth letter
    // out.
    EXPECT_EQ(LineStarts("abcdefgh", Width("abcd") + 0.5f), (std::vector<int>{0, 4}));
    // "go " takes indices 0 to 2, the word starts afresh at 3, and four of its letters fit before
    // the break at 7.
    EXPECT_EQ(LineStarts("go abcdefgh", Width("abcd") + 0.5f), (std::vector<int>{0, 3, 7}))
        << "the word first moves to its own line, then breaks";
    // A line takes at least one character even when it doesn't fit; otherwise layout could never
    // move forward.
    EXPECT_EQ(LineStarts("abc", 0.5f), (std::vector<int>{0, 1, 2})) << "narrower than one glyph: one per line";
    EXPECT_EQ(LineStarts("abc", 0.0f), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m_Generator.characterCount(), 3);

    // A long paragraph in no width at all ends, one character a line.
    const std::string paragraph(2000, 'x');
    EXPECT_EQ(LineStarts(paragraph, 0.0f).size(), 2000u);
}

TEST_F(TextGeneratorTest, AnchorsPlaceTheBlockInTheRectangle) {
    // With a centred pivot the rectangle spans x from -200 to 200 and y from -100 to 100.
    m_Settings.generationExtents = {400, 200};
    m_Settings.pivot = {0.5f, 0.5f};
    const float lineWidth = Width("ab");
    struct Case {
        TextAnchor anchor;
        float left;  // where the line starts
        bool top, bottom;
    } cases[] = {
        {TextAnchor::UpperLeft, -200, true, false},
        {TextAnchor::MiddleCenter, -lineWidth / 2, false, false},
        {TextAnchor::LowerRight, 200 - lineWidth, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumToString(c.anchor));
        m_Settings.textAnchor = c.anchor;
        ASSERT_TRUE(m_Generator.Populate("ab", m_Settings));
        const auto& line = m_Generator.lines()[0];
        EXPECT_NEAR(m_Generator.characters()[0].cursorPos.x, c.left, 1e-3f);
        // An upper anchor puts the line's top on the upper edge, a lower one puts its bottom on
        // -100, so its top is one height above that, and a middle one centres it on zero.
        const float expected = c.top ? 100.0f : c.bottom ? -100.0f + line.height : line.height / 2;
        EXPECT_NEAR(line.topY, expected, 1e-3f);
    }
}

TEST_F(TextGeneratorTest, TruncationDropsLinesBelowTheRectangle) {
    const float lineHeight = m_Settings.font->GetLineMetrics(20).height();
    // Room for two and a half lines: the third would be cut, so it is dropped whole.
    m_Settings.generationExtents = {1000, lineHeight * 2.5f};
    m_Settings.verticalOverflow = VerticalWrapMode::Truncate;
    EXPECT_FALSE(m_Generator.Populate("one\ntwo\nthree", m_Settings));
    EXPECT_EQ(m_Generator.lineCount(), 2);
    // "one" and "two" give six; the newlines are not counted.
    EXPECT_EQ(m_Generator.characterCountVisible(), 6);
    m_Settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_TRUE(m_Generator.Populate("one\ntwo\nthree", m_Settings));
    EXPECT_EQ(m_Generator.lineCount(), 3);
    // The preferred height covers all three lines although the rectangle has room for only two and
    // a half, and the preferred width is that of the widest line.
    EXPECT_NEAR(m_Generator.GetPreferredHeight("one\ntwo\nthree", m_Settings), 3 * lineHeight, 1e-3f);
    EXPECT_NEAR(m_Generator.GetPreferredWidth("one\nthree", m_Settings), Width("three"), 1e-3f);
}

TEST_F(TextGeneratorTest, BestFitChoosesTheLargestSizeThatFits) {
    const std::string text = "Best fit picks a size for this sentence";
    m_Settings.generationExtents = {300, 80};
    m_Settings.verticalOverflow = VerticalWrapMode::Truncate;
    m_Settings.resizeTextForBestFit = true;
    m_Settings.resizeTextMinSize = 4;
    m_Settings.resizeTextMaxSize = 200;
    m_Generator.Populate(text, m_Settings);
    const int chosen = m_Generator.fontSizeUsedForBestFit();
    // A size at either limit would prove nothing about fitting, and at the upper limit the check
    // of one size larger could fail.
    ASSERT_GT(chosen, 4);
    ASSERT_LT(chosen, 200);

    TextGenerator check;
    TextGenerationSettings fixed = m_Settings;
    // Best fit must be off in the copy, or the explicit font size would not be the one tested.
    fixed.resizeTextForBestFit = false;
    fixed.fontSize = chosen;
    EXPECT_TRUE(check.Populate(text, fixed)) << "the chosen size fits";
    fixed.fontSize = chosen + 1;
    EXPECT_FALSE(check.Populate(text, fixed)) << "one size larger does not";

    // An absurd range, from -7 to 1073741824, has to give the same size as 4 to 200.
    m_Settings.resizeTextMaxSize = 1 << 30;  // bounded, however large the ask
    m_Settings.resizeTextMinSize = -7;
    m_Generator.Populate(text, m_Settings);
    EXPECT_EQ(m_Generator.fontSizeUsedForBestFit(), chosen);
    m_Settings.generationExtents = {1, 1};
    m_Settings.resizeTextMinSize = 9;
    m_Generator.Populate(text, m_Settings);
    EXPECT_EQ(m_Generator.fontSizeUsedForBestFit(), 9) << "nothing fits: the minimum";
}

TEST_F(TextGeneratorTest, CharactersAreTheTextsCodePointsWithTagsAndRichColours) {
    m_Settings.generationExtents = {1000, 100};
    m_Settings.color = Color::white;
    ASSERT_TRUE(m_Generator.Populate("<color=#00ff00>\u00e9</color>b", m_Settings));
    // The opening tag has 15 characters, the accented letter 1, the closing tag 8 and "b" 1, which
    // makes 25. The letter takes two bytes in UTF-8 but one entry, at index 15.
    ASSERT_EQ(m_Generator.characterCount(), 25);
    EXPECT_EQ(m_Generator.characterCountVisible(), 2);
    EXPECT_EQ(m_Generator.characters()[0].charWidth, 0.0f) << "a tag";
    EXPECT_NEAR(m_Generator.characters()[15].charWidth, Advance(U'\u00e9'), 1e-4f);
    // Only the two visible characters get quads, so vertex 0 belongs to the coloured letter and
    // vertex 4 to "b", which returns to the base colour.
    ASSERT_EQ(m_Generator.verts().size(), 8u);
    EXPECT_EQ(m_Generator.verts()[0].color, Color32(0, 255, 0, 255));
    EXPECT_EQ(m_Generator.verts()[4].color, Color32(255, 255, 255, 255));
    EXPECT_EQ(m_Generator.atlasVersion(), m_Settings.font->atlasVersion());
}
