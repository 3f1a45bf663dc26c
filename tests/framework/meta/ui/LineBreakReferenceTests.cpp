// The line breaker's list of characters that may not begin a line, held
// against ICU's line-break iterator (the Unicode line-breaking rules, for
// Traditional Chinese) as a reference: between two ideographs, ICU allows no
// break before 16 of the 19, and the three where it does are recorded here,
// as are a few closing marks ICU keeps off a line's start that the list
// lacks. A change to the list shows up as a difference here.
#include <memory>
#include <set>

#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "framework/meta/ui/texts/TextLineBreakFormatter.h"

namespace {

using Tamsel::UI::TextLineBreakFormatter;

/// Whether ICU allows a line to start with `c` between two ideographs.
bool IcuBreaksBefore(icu::BreakIterator& iterator, char32_t c) {
    icu::UnicodeString text;
    text.append(static_cast<UChar32>(U'\u6F22'));
    text.append(static_cast<UChar32>(c));
    text.append(static_cast<UChar32>(U'\u6F22'));
    iterator.setText(text);
    return iterator.isBoundary(1) != 0;
}

TEST(LineBreakReference, TheListKeepsOffALinesStartWhatIcuDoesButThreeCharacters) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createLineInstance(icu::Locale("zh", "TW"), status));
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);

    std::set<char32_t> icuWouldBreakBefore;
    for (char32_t c : TextLineBreakFormatter::s_avoidAtStartOfLine)
        if (IcuBreaksBefore(*iterator, c)) icuWouldBreakBefore.insert(c);
    // U+FF08 is an opening bracket (it belongs at a line's start), U+FF1E a
    // fullwidth greater-than sign and U+FF0D a fullwidth hyphen-minus, both
    // of which the rules let begin a line.
    EXPECT_EQ(icuWouldBreakBefore, (std::set<char32_t>{U'\uFF08', U'\uFF0D', U'\uFF1E'}));

    // Closing marks the list lacks: a fullwidth semicolon and full stop,
    // black and tortoise-shell closing brackets, a closing quotation mark
    // and an ellipsis may begin a line in the breaker's eyes.
    for (char32_t c : {U'\uFF1B', U'\uFF0E', U'\u3011', U'\u3015', U'\u201D', U'\u2026'}) {
        EXPECT_FALSE(TextLineBreakFormatter::AvoidsStartOfLine(c)) << static_cast<unsigned>(c);
        EXPECT_FALSE(IcuBreaksBefore(*iterator, c)) << static_cast<unsigned>(c);
    }
}

}  // namespace
