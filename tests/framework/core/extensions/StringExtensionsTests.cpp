/*
 * Checks the text helpers from case conversion and name mapping through searching, trimming and
 * enumeration parsing to comparison and Unicode case mapping. Most tests send a table of inputs
 * through static functions and compare the results exactly, with the failing input added to the
 * message by a trace or a streamed value. No test changes anything another one reads, so they can
 * run in any order. Enumeration parsing also depends on the name table that the macro registers
 * for the small flag type below.
 */
#include "framework/core/extensions/StringExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Exceptions.h"

namespace {

using Tamsel::Extensions::eStringComparison;
using Tamsel::Extensions::StringExtensions;
using Tamsel::Extensions::TextComparison;
using Tamsel::Extensions::Unicode;

// The values are separate bits, so names can be combined: Red with Blue is 1 | 4 = 5, a value that
// has no name of its own.
enum class eCarColor { None = 0, Red = 1, Green = 2, Blue = 4 };

}  // namespace

// Registered at global scope, which is why the unnamed namespace is closed before it and opened
// again after it. The spelling given here is what case-sensitive parsing has to match.
TAMSEL_ENUM_NAMES(eCarColor, {"None", eCarColor::None}, {"Red", eCarColor::Red}, {"Green", eCarColor::Green},
                  {"Blue", eCarColor::Blue})

namespace {

// One input with its expected form in six styles. The kebab text serves two functions, and the
// title text assumes a space as separator.
struct CaseRow {
    const char* input;
    const char* constant;
    const char* snake;
    const char* kebab;
    const char* pascal;
    const char* camel;
    const char* title;
};

// A new word starts where lower case meets upper case, where letters meet digits in either
// direction, and at the last capital of a run that lower case follows: HTMLParser gives HTML and
// Parser. Separators before the first word act as one empty word, so "_foo_bar" keeps a leading
// underscore in snake case, and camel case gives "FooBar" because the word left in lower case is
// the empty one.
TEST(StringCaseConversion, WorkedExamples) {
    const CaseRow rows[] = {
        {"hello world", "HELLO_WORLD", "hello_world", "hello-world", "HelloWorld", "helloWorld", "Hello World"},
        {"myValue2D", "MY_VALUE_2_D", "my_value_2_d", "my-value-2-d", "MyValue2D", "myValue2D", "My Value 2 D"},
        {"HTMLParser", "HTML_PARSER", "html_parser", "html-parser", "HtmlParser", "htmlParser", "Html Parser"},
        {"Level10Boss", "LEVEL_10_BOSS", "level_10_boss", "level-10-boss", "Level10Boss", "level10Boss",
         "Level 10 Boss"},
        {"_foo_bar", "_FOO_BAR", "_foo_bar", "-foo-bar", "FooBar", "FooBar", " Foo Bar"},
        // Runs of separators in the middle give one, at the end none.
        {"a--b__", "A_B", "a_b", "a-b", "AB", "aB", "A B"},
        // Empty text and text without letters or digits.
        {"", "", "", "", "", "", ""},
        {" -_.! ", "", "", "", "", "", ""},
    };
    for (const CaseRow& row : rows) {
        // Names the input in a failure; without it the seven checks below would not show which row
        // broke.
        SCOPED_TRACE(row.input);
        EXPECT_EQ(StringExtensions::ToConstantCaseInvariant(row.input), row.constant);
        EXPECT_EQ(StringExtensions::ToSnakeCaseInvariant(row.input), row.snake);
        EXPECT_EQ(StringExtensions::ToKebabCaseInvariant(row.input), row.kebab);
        EXPECT_EQ(StringExtensions::ToKebabCase(row.input), row.kebab);
        EXPECT_EQ(StringExtensions::ToPascalCaseInvariant(row.input), row.pascal);
        EXPECT_EQ(StringExtensions::ToCamelCaseInvariant(row.input), row.camel);
        EXPECT_EQ(StringExtensions::ToTitleCaseInvariant(row.input, U' '), row.title);
    }
    // The separator goes between words only, so four words (My, Value, 2, D) take three dots.
    EXPECT_EQ(StringExtensions::ToTitleCaseInvariant("myValue2D", U'.'), "My.Value.2.D");
}

// The word rules work on decoded characters, not bytes. A letter whose case mapping is not
// applied, such as ß, stays as it is inside an upper-case result.
TEST(StringCaseConversion, NonAsciiLettersAreClassifiedAndBytesPassThrough) {
    // Latin-1 and Cyrillic letters take part in the word rules and case mapping.
    EXPECT_EQ(StringExtensions::ToConstantCaseInvariant("großeÄnderung"), "GROßE_ÄNDERUNG");
    // The word break falls between é and C, which needs é to be known as a lower-case letter
    // although it takes two bytes.
    EXPECT_EQ(StringExtensions::ToSnakeCaseInvariant("ÉtéChaud"), "été_chaud");
    EXPECT_EQ(StringExtensions::ToPascalCaseInvariant("привет мир"), "ПриветМир");
    // Letters without case (CJK) are kept; invariant mapping leaves the dotted
    // and dotless i alone.
    EXPECT_EQ(StringExtensions::ToKebabCaseInvariant("赛车 Track"), "赛车-track");
    // Neither letter changes, yet a break appears between them: the first still counts as lower
    // case and the second as upper case.
    EXPECT_EQ(StringExtensions::ToConstantCaseInvariant("ıİ"), "ı_İ");
    // A byte that is not UTF-8 passes through as it is.
    const std::string invalid = std::string("ab") + '\xFF' + "Cd";
    // The stray byte neither separates words nor hides the break before C. The input is built in
    // pieces because C and d are hex digits and would be read as part of the escape in a single
    // literal.
    EXPECT_EQ(StringExtensions::ToSnakeCaseInvariant(invalid), std::string("ab") + '\xFF' + "_cd");
    // Non-ASCII punctuation separates words like ASCII punctuation.
    EXPECT_EQ(StringExtensions::ToConstantCaseInvariant("one—two"), "ONE_TWO");
}

TEST(StringNames, AssetAndEnumerationNames) {
    // An underscore goes before a later capital and before the first digit after a letter, but not
    // between a digit and a capital, hence LEVEL_10BOSS. An underscore already in the name is
    // kept, so "car_body" gets a second one.
    const std::pair<const char*, const char*> toEnum[] = {
        {"RedCar01", "RED_CAR_01"},
        {"CarBody", "CAR_BODY"},
        {"car_body", "CAR__BODY"},
        {"Level10Boss", "LEVEL_10BOSS"},
        {"", ""},
    };
    for (const auto& [input, expected] : toEnum) {
        EXPECT_EQ(StringExtensions::AssetNameToEnum(input), expected) << input;
    }
    // Empty parts between underscores vanish. The mapping does not always undo the one above:
    // Level10Boss becomes LEVEL_10BOSS and comes back as Level10boss, since only the start of a
    // part is raised.
    const std::pair<const char*, const char*> toAsset[] = {
        {"RED_CAR_01", "RedCar01"},
        {"LEVEL_10BOSS", "Level10boss"},
        {"__A__B_", "AB"},
        {"", ""},
    };
    for (const auto& [input, expected] : toAsset) {
        EXPECT_EQ(StringExtensions::EnumToAssetName(input), expected) << input;
    }
}

// The matched code picks the colour, is removed wherever it occurs, and the whole remaining text
// is wrapped in one tag pair. If nothing remains, the result is empty rather than an empty pair of
// tags.
TEST(StringAnsiColors, ConsoleCodesBecomeColorMarkup) {
    const std::pair<const char*, const char*> rows[] = {
        {"[91mError", "<color=red>Error</color>"},
        {"[92mok[92m!", "<color=green>ok!</color>"},
        {"plain", "plain"},
        {"[94m", ""},
        // The reset code comes first in the table: the colour code stays.
        {"[93mwarn[0m", "<color=white>[93mwarn</color>"},
        {"", ""},
    };
    for (const auto& [input, expected] : rows) {
        EXPECT_EQ(StringExtensions::ConvertAnsiColorToRichText(input), expected) << input;
    }
    // The order of trailing codes matters. The reset code is tried before the colour codes, so a
    // reset at the very end goes and uncovers the colour code before it; in the next check the
    // reset is uncovered too late and stays.
    EXPECT_EQ(StringExtensions::TrimEndAnsiColors("text[91m[0m"), "text");
    EXPECT_EQ(StringExtensions::TrimEndAnsiColors("text[0m[91m"), "text[0m");
    EXPECT_EQ(StringExtensions::TrimEndAnsiColors("text"), "text");
}

TEST(StringSearches, ContainsStartsAndEndsWithAny) {
    EXPECT_TRUE(StringExtensions::Contains("Track Builder", "build", eStringComparison::OrdinalIgnoreCase));
    // Current culture without the ignore-case variant still tells B from b.
    EXPECT_FALSE(StringExtensions::Contains("Track Builder", "build", eStringComparison::CurrentCulture));
    EXPECT_TRUE(StringExtensions::Contains("ÉTÉ", "été", eStringComparison::InvariantCultureIgnoreCase));

    const std::vector<std::string> none;
    // An empty list of candidates matches nothing, whatever the text.
    EXPECT_FALSE(StringExtensions::ContainsAny("anything", none));
    EXPECT_TRUE(StringExtensions::ContainsAny("anything", {"xyz", "thin"}));
    EXPECT_TRUE(StringExtensions::ContainsAnyOf("anything", {"THIN"}, eStringComparison::CurrentCultureIgnoreCase));

    EXPECT_TRUE(StringExtensions::EndsWithAny("file.json", {"json", "xml"}));
    // The text holds "json", but only at its start, so a plain search in place of an end test
    // would fail here.
    EXPECT_FALSE(StringExtensions::EndsWithAny("json.file", {"json", "xml"}));
    EXPECT_TRUE(StringExtensions::EndsWithAnyOf("FILE.JSON", {"json"}, eStringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(StringExtensions::StartsWithAny("prefix_name", std::vector<std::string>{"x", "pre"}));
    EXPECT_FALSE(StringExtensions::StartsWithAnyOf("prefix_name", {"name"}));
}

TEST(StringTrimming, PrefixSuffixAndTruncate) {
    // A prefix or suffix is removed only when it matches; otherwise the text comes back unchanged.
    EXPECT_EQ(StringExtensions::TrimPrefix("prefix_name", "prefix_"), "name");
    EXPECT_EQ(StringExtensions::TrimPrefix("prefix_name", "other"), "prefix_name");
    EXPECT_EQ(StringExtensions::TrimSuffix("name.json", ".json"), "name");
    EXPECT_EQ(StringExtensions::TrimSuffix("name.json", ".xml"), "name.json");

    // The suffix counts towards the limit: 4 minus the 3 dots leaves room for one character. A
    // text that already fits, as with limits 6 and 9 below, gets no suffix.
    EXPECT_EQ(StringExtensions::Truncate("abcdef", 4, "..."), "a...");
    EXPECT_EQ(StringExtensions::Truncate("abcdef", 4), "abcd");
    EXPECT_EQ(StringExtensions::Truncate("abcdef", 6, "..."), "abcdef");
    EXPECT_EQ(StringExtensions::Truncate("abcdef", 9, "..."), "abcdef");
    // Lengths count characters, so a multi-byte character is never cut.
    EXPECT_EQ(StringExtensions::Truncate("ääääää", 4, "."), "äää.");
    // A limit of 2 cannot hold the three-character suffix, which is an error rather than a
    // shortened suffix.
    EXPECT_THROW(StringExtensions::Truncate("abcdef", 2, "..."), Tamsel::ArgumentException);
}

TEST(StringEnumParse, NamesNumbersAndLetterCase) {
    // Starts at a value that the first parse does not produce, so the check proves that the output
    // was written.
    eCarColor color = eCarColor::Blue;
    EXPECT_TRUE(StringExtensions::TryParse("Red", false, color));
    EXPECT_EQ(color, eCarColor::Red);

    // A failed parse also writes the output: it becomes None and does not keep the earlier Red.
    EXPECT_FALSE(StringExtensions::TryParse("red", false, color));
    EXPECT_EQ(color, eCarColor::None);
    EXPECT_TRUE(StringExtensions::TryParse("red", true, color));
    EXPECT_EQ(color, eCarColor::Red);

    // Parts are split at commas, stripped of spaces and joined by bitwise or, 1 | 4 = 5.
    EXPECT_TRUE(StringExtensions::TryParse(" red , BLUE ", true, color));
    EXPECT_EQ(static_cast<int>(color), 5);
    EXPECT_TRUE(StringExtensions::TryParse("2", true, color));
    EXPECT_EQ(color, eCarColor::Green);

    // "Red," fails on its empty last part. "Red,Purple" shows that a valid first part leaves no
    // trace in the output.
    for (const char* bad : {"", "   ", "Purple", "Red,", "Red,Purple"}) {
        // Set again for every input, since the previous failure left None and would hide a missing
        // write.
        color = eCarColor::Blue;
        EXPECT_FALSE(StringExtensions::TryParse(bad, true, color)) << bad;
        EXPECT_EQ(color, eCarColor::None) << bad;
    }
}

TEST(TextComparisonOrder, CultureAndOrdinalOrders) {
    // Ordinal compares code points: upper-case letters come before lower-case ones.
    EXPECT_LT(TextComparison::Compare("B", "a", eStringComparison::Ordinal), 0);
    // The same pair as above with the opposite sign: B is 66 and a is 97, but without case b
    // follows a.
    EXPECT_GT(TextComparison::Compare("B", "a", eStringComparison::OrdinalIgnoreCase), 0);
    // Culture order: letters first without case, then lower case before upper case.
    EXPECT_GT(TextComparison::Compare("B", "a", eStringComparison::InvariantCulture), 0);
    // The letters tie without case, so the second step decides and puts lower case first. Ignoring
    // case drops that step and the next check gets 0.
    EXPECT_LT(TextComparison::Compare("a", "A", eStringComparison::CurrentCulture), 0);
    EXPECT_EQ(TextComparison::Compare("a", "A", eStringComparison::InvariantCultureIgnoreCase), 0);
    // When one text is the beginning of the other, the shorter comes first.
    EXPECT_LT(TextComparison::Compare("ab", "abc", eStringComparison::InvariantCulture), 0);
    EXPECT_TRUE(TextComparison::Equals("ÄÖÜ", "äöü", eStringComparison::OrdinalIgnoreCase));
}

TEST(UnicodeText, CaseMappingKeepsByteLengths) {
    // Mixes pairs of equal byte length with ẞ, whose lower-case ß is a byte shorter and which is
    // therefore left alone. Both sigmas map to Σ, but Σ maps back only to σ, so upper and then
    // lower case need not restore a text.
    const std::string mixed = "AbcÀÿŸĀāΣσςДдẞ赛\xFF";
    const std::string upper = Unicode::ToUpperInvariant(mixed);
    const std::string lower = Unicode::ToLowerInvariant(mixed);
    EXPECT_EQ(upper, "ABCÀŸŸĀĀΣΣΣДДẞ赛\xFF");
    EXPECT_EQ(lower, "abcàÿÿāāσσςддẞ赛\xFF");
    EXPECT_EQ(upper.size(), mixed.size());
    EXPECT_EQ(lower.size(), mixed.size());
    // Seven bytes (1 + 2 + 3 + 1) count as four characters, the invalid byte being one of them.
    EXPECT_EQ(Unicode::Length("aä赛\xFF"), 4u);
    // Truncated, overlong and surrogate sequences are read byte by byte and kept.
    const std::pair<std::string, std::string> invalid[] = {{"x\xC3", "X\xC3"},
                                                           {"\xE0\x80\x80z", "\xE0\x80\x80Z"},
                                                           {"\xED\xA0\x80", "\xED\xA0\x80"},
                                                           {"\xF5\x80", "\xF5\x80"}};
    for (const auto& [bad, upper] : invalid) {
        EXPECT_EQ(Unicode::ToUpperInvariant(bad), upper);
        // Every byte in these rows counts as one character, so the length equals the byte count, 4
        // for the row ending in z.
        EXPECT_EQ(Unicode::Length(bad), bad.size());
        EXPECT_EQ(StringExtensions::ToConstantCaseInvariant(bad), upper);
    }
}

}  // namespace
