/*
 * Reads typed values out of decoded JSON tables and lists and checks which conversions are made,
 * which fall back to a default and which throw. Many cases wrap a JSON text in a one-member table,
 * decode it and read that member as the wanted type. Defaults are picked so that falling back can
 * be told from a real conversion. The lenient readers convert between numbers, texts, booleans and
 * enumerations, while the array, list and exact-kind readers take stored values as they are. That
 * makes the stored kind matter: numbers decoded from text are floating point, whereas integers set
 * by code stay integers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/ArrayListExtensions.h"
#include "framework/core/json/EnumTraits.h"
#include "framework/core/json/HashtableExtensions.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/TamselJson.h"

// The readers take an engine name table as it is...
#define eSpacedMembers_LIST(X) X(A, 0) X(B, 5) X(C, 8)
// The values have gaps, so a member's position and its value differ: position 1 is B with value 5.
// With values 0, 1, 2 a mix-up of the two would go unnoticed.
ENGINE_ENUM(eSpacedMembers, int, eSpacedMembers_LIST)

// ...or one declared for them.
enum class eSignedMembers : std::int32_t { Negative = -1, Zero = 0, One = 1 };
// The negative member is declared first, yet it does not come first when members are counted by
// position.
TAMSEL_ENUM_NAMES(eSignedMembers, {"Negative", eSignedMembers::Negative}, {"Zero", eSignedMembers::Zero},
                  {"One", eSignedMembers::One})

namespace {

using namespace Tamsel::Json;
using Tamsel::NumberCulture;
using Tamsel::Extensions::ArrayListExtensions;
using Tamsel::Extensions::HashtableExtensions;
using Tamsel::Extensions::IDictionaryExtensions;

// A table whose member "v" holds the value the JSON text gives.
JsonObjectPtr Holding(const std::string& valueJson) {
    // The value is pasted in as raw JSON, so a text case has to bring its own quotes.
    JsonValue table = TamselJson::JSONDecode("{\"v\":" + valueJson + "}");
    EXPECT_TRUE(table.IsObject()) << valueJson;
    // A broken case is reported by the expectation above; the empty table then lets the reader
    // under test run on and give its default.
    return table.IsObject() ? table.AsObject() : MakeObject();
}

// Appears among the expected results only where the default is meant.
constexpr int DEFAULT_INT = -77;

TEST(GetValue, IntegersRoundHalfToEvenAndParseOnlyPlainDigits) {
    // Numbers are rounded first and checked against the range afterwards, with halves going to the
    // even neighbour. 2147483647.5 becomes 2147483648 and no longer fits, while -2147483648.5
    // becomes -2147483648 and does. Texts are stricter than numbers: blanks around them and one
    // leading sign are fine, but a point, a group separator or an exponent gives the default, even
    // for "4.0". Booleans count as 1 and 0, and null and containers give the default.
    const struct {
        const char* json;
        int expected;
    } cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"2.4999", 2},
        {"-0.4", 0},
        {"1e10", DEFAULT_INT},
        {"2147483647.4", 2147483647},
        {"2147483647.5", DEFAULT_INT},
        {"-2147483648.5", -2147483648},
        {"\" 42 \"", 42},
        {"\"-7\"", -7},
        {"\"+7\"", 7},
        {"\"4.0\"", DEFAULT_INT},
        {"\"1,000\"", DEFAULT_INT},
        {"\"1e3\"", DEFAULT_INT},
        {"\"\"", DEFAULT_INT},
        {"\"2147483648\"", DEFAULT_INT},
        {"true", 1},
        {"false", 0},
        {"null", DEFAULT_INT},
        {"{}", DEFAULT_INT},
        {"[1]", DEFAULT_INT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IDictionaryExtensions::GetValue(Holding(c.json), "v", DEFAULT_INT), c.expected) << c.json;
    }
    EXPECT_EQ(IDictionaryExtensions::GetValue(Holding("1"), "missing", DEFAULT_INT), DEFAULT_INT);
}

TEST(GetValue, OtherIntegerWidthsUseTheirOwnRanges) {
    EXPECT_EQ(IDictionaryExtensions::GetValue<std::uint8_t>(Holding("255"), "v", 9), 255);
    // One past the range gives the default; the value is neither wrapped to 0 nor clamped to 255.
    EXPECT_EQ(IDictionaryExtensions::GetValue<std::uint8_t>(Holding("256"), "v", 9), 9);
    // Rounds to zero before the range check, so an unsigned type accepts it.
    EXPECT_EQ(IDictionaryExtensions::GetValue<std::uint32_t>(Holding("-0.5"), "v", 9), 0u);
    EXPECT_EQ(IDictionaryExtensions::GetValue<std::uint32_t>(Holding("\"-1\""), "v", 9), 9u);
    EXPECT_EQ(IDictionaryExtensions::GetValue<std::int64_t>(Holding("1e10"), "v", 9), 10000000000);
    EXPECT_EQ(IDictionaryExtensions::GetValue<std::int64_t>(Holding("\"-9223372036854775808\""), "v", 9),
              std::numeric_limits<std::int64_t>::min());
    // This is 2^63, one more than the largest signed 64-bit value.
    EXPECT_EQ(IDictionaryExtensions::GetValue<std::int64_t>(Holding("9223372036854775808"), "v", 9), 9);
    // Integers stored by code convert exactly.
    JsonObject table{{"big", std::int64_t{1} << 62}};
    // Beyond 2^53 a double cannot hold every integer; an integer stored by code is read without
    // that detour.
    EXPECT_EQ(IDictionaryExtensions::GetValue<std::int64_t>(table, "big", 0), std::int64_t{1} << 62);
    EXPECT_EQ(IDictionaryExtensions::GetValue<std::int32_t>(table, "big", 5), 5);
}

TEST(GetValue, BooleansAndFloatingPointNumbers) {
    // Any number other than zero is true, and minus zero counts as zero. Texts are matched without
    // regard to case or surrounding blanks.
    const struct {
        const char* json;
        bool expected;
    } booleans[] = {{"0", false},           {"2", true},
                    {"-0.0", false},        {"\"TRUE\"", true},
                    {"\" false \"", false}, {"\"yes\"", true /* the default */},
                    {"null", true}};
    for (const auto& c : booleans) {
        EXPECT_EQ(IDictionaryExtensions::GetValue(Holding(c.json), "v", true), c.expected) << c.json;
    }
    // The same text with the other default, which shows that "yes" was not read as true above.
    EXPECT_FALSE(IDictionaryExtensions::GetValue(Holding("\"yes\""), "v", false));

    EXPECT_FLOAT_EQ(IDictionaryExtensions::GetValue(Holding("0.1"), "v", 0.0f), 0.1f);
    // A number too large for float becomes an infinity instead of falling back. A text too large
    // for double, further down, does give the default.
    EXPECT_EQ(IDictionaryExtensions::GetValue(Holding("1e39"), "v", 0.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(IDictionaryExtensions::GetValue(Holding("-1e39"), "v", 0.0f), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(IDictionaryExtensions::GetValue(Holding("true"), "v", 0.0), 1.0);
    // Texts read as floating point may hold group separators and an exponent, which the integer
    // reader refuses: -1234.5 times ten is -12345.
    EXPECT_EQ(IDictionaryExtensions::GetValue(Holding("\" -1,234.5e1 \""), "v", 0.0), -12345.0);
    EXPECT_EQ(IDictionaryExtensions::GetValue(Holding("\"1e999\""), "v", 3.0), 3.0);
    // A trailing sign is refused here, although the JSON reader takes 1- as a number when it
    // stands without quotes.
    EXPECT_EQ(IDictionaryExtensions::GetValue(Holding("\"1-\""), "v", 3.0), 3.0);
    EXPECT_EQ(IDictionaryExtensions::GetValue(Holding("\"NaN\""), "v", 3.0), 3.0);
    EXPECT_EQ(IDictionaryExtensions::GetValue(Holding("null"), "v", 3.0), 3.0);
}

TEST(GetValue, TextsTellNullFromMissing) {
    const JsonObjectPtr table = TamselJson::JSONDecode(
                                    R"({"null":null, "object":{}, "false":false, "third":0.3333333333333333,
                                        "big":1e15, "small":0.00001, "tiny":0.0001, "text":"x"})")
                                    .AsObject();
    // A member that is present and null is a successful read of "no text", so the default is not
    // used. An optional can express that; a plain string, in the next line, turns it into an empty
    // one.
    EXPECT_EQ(IDictionaryExtensions::GetValue<std::optional<std::string>>(table, "null", "default"), std::nullopt);
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "null", "default"), "");
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "missing", "default"), "default");
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "object", "default"), "default");
    // Booleans are written with a capital letter here, unlike in JSON.
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "false", "default"), "False");
    // Fifteen digits and no more: the seventeen-digit form that the JSON writer falls back to is
    // not used for texts.
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "third", "default"), "0.333333333333333");
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "big", "default"), "1E+15");
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "small", "default"), "1E-05");
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "tiny", "default"), "0.0001");
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "text", "default"), "x");
}

TEST(GetValue, ContainersAndUntypedValues) {
    const JsonObjectPtr table = TamselJson::JSONDecode(R"({"o":{"k":1}, "a":[1], "n":2.5, "z":null})").AsObject();
    const JsonObjectPtr fallback = MakeObject();
    const JsonObjectPtr nested = IDictionaryExtensions::GetValue(table, "o", fallback);
    EXPECT_EQ(nested, table->Find("o")->AsObject());  // the same table, not a copy
    // An array where a table is wanted counts as the wrong kind and gives the fallback.
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "a", fallback), fallback);
    // Null, in contrast, is a valid value for a container and comes back as a null pointer, so
    // callers that pass a fallback still have to expect null.
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "z", fallback), nullptr);
    EXPECT_EQ(IDictionaryExtensions::GetValue<JsonArrayPtr>(table, "a", nullptr), table->Find("a")->AsArray());

    // Reading as an untyped value gives the default for tables and lists, but numbers and null are
    // passed through.
    const JsonValue marker("default");
    EXPECT_TRUE(IDictionaryExtensions::GetValue(table, "o", marker).Equals(marker));
    EXPECT_TRUE(IDictionaryExtensions::GetValue(table, "a", marker).Equals(marker));
    EXPECT_EQ(IDictionaryExtensions::GetValue(table, "n", marker).AsNumber(), 2.5);
    EXPECT_TRUE(IDictionaryExtensions::GetValue(table, "z", marker).IsNull());
}

TEST(GetValue, EnumerationsByNameOrByPosition) {
    const auto read = [](const char* json) {
        // The default -1 is no member, so a failed read stands out.
        return IDictionaryExtensions::GetValue(Holding(json), "v", static_cast<eSpacedMembers>(-1));
    };
    // An unquoted number is a position: 1 is B with value 5, 3 is past the end, and 1.5 rounds to
    // the even 2, which is C. A quoted number is the value itself and need not belong to a member,
    // so "9" gives 9. Names are matched with regard to case, and several names joined by commas
    // are combined by bits: 5 | 8 = 13. One unknown name among them spoils the whole text.
    const struct {
        const char* json;
        int expected;
    } cases[] = {
        {"0", 0},       {"1", 5},         {"2", 8},        {"3", -1},     {"1.5", 8},   {"true", 5},
        {"-1", -1},     {"\"C\"", 8},     {"\" B \"", 5},  {"\"c\"", -1}, {"\"5\"", 5}, {"\"9\"", 9},
        {"\"-3\"", -3}, {"\"B, C\"", 13}, {"\"B,X\"", -1}, {"\"\"", -1},  {"null", -1}, {"[0]", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(read(c.json)), c.expected) << c.json;
    }
    // Positions count negative members after all others.
    const auto signedAt = [](const char* json) {
        // The default is One, which none of the reads below expect, so a fallback would show.
        return IDictionaryExtensions::GetValue(Holding(json), "v", eSignedMembers::One);
    };
    EXPECT_EQ(signedAt("0"), eSignedMembers::Zero);
    // The order is Zero, One, Negative, which puts the negative member at position 2.
    EXPECT_EQ(signedAt("2"), eSignedMembers::Negative);
    EXPECT_EQ(signedAt("\"Negative\""), eSignedMembers::Negative);
}

TEST(TryGetValue, ReadsUnderACultureAndClearsOnFailure) {
    // Swaps the roles of comma and point, so the same text gives different numbers under the two
    // cultures.
    NumberCulture comma;
    comma.DecimalSeparator = ",";
    comma.GroupSeparator = ".";
    const JsonObjectPtr table = Holding("\"1,5\"");
    float value = -1;
    // The comma is the decimal separator here, hence 1.5.
    EXPECT_TRUE(IDictionaryExtensions::TryGetValue(*table, "v", value, comma));
    EXPECT_EQ(value, 1.5f);
    // Now the comma only separates groups and is dropped, so "1,5" reads as 15. Group sizes are
    // not checked.
    EXPECT_TRUE(IDictionaryExtensions::TryGetValue(*table, "v", value, NumberCulture::Invariant()));
    EXPECT_EQ(value, 15.0f);
    // Without a culture the result is the same as under the invariant one.
    EXPECT_TRUE(IDictionaryExtensions::TryGetValue(*table, "v", value));
    EXPECT_EQ(value, 15.0f);

    int number = 5;
    EXPECT_FALSE(IDictionaryExtensions::TryGetValue(*Holding("\"x\""), "v", number));
    // A failed read does not leave the old 5 in place, so callers cannot keep a preset default in
    // the variable.
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(IDictionaryExtensions::TryGetValue(*table, "missing", number));

    std::optional<std::string> text = "left";
    // Null counts as found: the call succeeds and clears the text.
    EXPECT_TRUE(IDictionaryExtensions::TryGetValue(*Holding("null"), "v", text));
    EXPECT_EQ(text, std::nullopt);
    EXPECT_EQ(IDictionaryExtensions::GetValue(Holding("-1.5"), "v", "?"), "-1.5");
    std::string inCulture;
    // The culture also applies in the other direction, when a number is turned into text.
    EXPECT_TRUE(IDictionaryExtensions::TryGetValue(*Holding("-1.5"), "v", inCulture, comma));
    EXPECT_EQ(inCulture, "-1,5");

    JsonValue raw = "left";
    // Unlike GetValue with an untyped default, this hands out containers as well.
    EXPECT_TRUE(IDictionaryExtensions::TryGetValue(*Holding("{}"), "v", raw));
    EXPECT_TRUE(raw.IsObject());
    EXPECT_FALSE(IDictionaryExtensions::TryGetValue(*Holding("{}"), "w", raw));
    EXPECT_TRUE(raw.IsNull());
}

TEST(ValueEquals, ComparesByTheStoredValuesOwnEquality) {
    const JsonObjectPtr table = TamselJson::JSONDecode(R"({"one":1, "null":null, "text":"Ab"})").AsObject();
    // The decoded 1 is floating point and the argument an integer; different kinds are unequal
    // even if the numbers agree.
    EXPECT_FALSE(IDictionaryExtensions::ValueEquals(table, "one", 1));
    EXPECT_TRUE(IDictionaryExtensions::ValueEquals(table, "one", 1.0));
    // A stored null equals nothing, not even null, so this cannot be used to test for null.
    EXPECT_FALSE(IDictionaryExtensions::ValueEquals(table, "null", nullptr));
    EXPECT_FALSE(IDictionaryExtensions::ValueEquals(table, "missing", nullptr));
    EXPECT_TRUE(IDictionaryExtensions::ValueEquals(table, "text", "Ab"));
    EXPECT_FALSE(IDictionaryExtensions::ValueEquals(table, "text", "ab"));
}

TEST(GetArray, TakesElementsWithoutConversion) {
    const JsonObjectPtr table =
        TamselJson::JSONDecode(R"({"numbers":[1, 2.5], "texts":["a", null], "mixed":[1, "a"], "one":1})").AsObject();
    EXPECT_EQ(IDictionaryExtensions::GetArray<double>(table, "numbers", {}), (std::vector<double>{1, 2.5}));
    // A null element becomes an empty string, as a plain string has no null.
    EXPECT_EQ(IDictionaryExtensions::GetArray<std::string>(table, "texts", {}), (std::vector<std::string>{"a", ""}));
    // A member that is no array gives the default; only an array with an element of the wrong kind
    // throws.
    EXPECT_EQ(IDictionaryExtensions::GetArray<double>(table, "one", {7}), std::vector<double>{7});
    EXPECT_EQ(IDictionaryExtensions::GetArray<double>(table, "missing", {7}), std::vector<double>{7});
    EXPECT_THROW(IDictionaryExtensions::GetArray<double>(table, "mixed", {}), Tamsel::InvalidCastException);
    // Decoded numbers are doubles, so reading them as int throws at the first element, although 1
    // is a whole number.
    EXPECT_THROW(IDictionaryExtensions::GetArray<int>(table, "numbers", {}), Tamsel::InvalidCastException);
}

TEST(TypedReaders, NullContainersAreProgrammingErrors) {
    const JsonObjectPtr none;
    try {
        // Caught by hand instead of with EXPECT_THROW, because the name of the parameter is
        // checked too.
        IDictionaryExtensions::GetValue(none, "k", 1);
        FAIL() << "no exception";
    } catch (const Tamsel::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "self");
    }
    EXPECT_THROW(IDictionaryExtensions::ValueEquals(none, "k", 1), Tamsel::ArgumentNullException);
    EXPECT_THROW(ArrayListExtensions::ToCsv(JsonArrayPtr()), Tamsel::ArgumentNullException);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. The table is fine here; the empty function is what is refused.
    EXPECT_THROW(
        (HashtableExtensions::ToDictionary<std::string, int>(*MakeObject(), std::function<int(const JsonValue&)>())),
        Tamsel::ArgumentNullException);
}

TEST(AddRange, StopsAtAPresentKeyUnlessOverwriting) {
    // The map is walked in key order, so "a" is added before "b" is found to be present.
    std::map<std::string, int> target = {{"b", 0}};
    const std::map<std::string, int> values = {{"a", 1}, {"b", 2}};
    try {
        IDictionaryExtensions::AddRange(target, values, false);
        FAIL() << "no exception";
    } catch (const Tamsel::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added: b");
    }
    // What was added before the exception stays; nothing is rolled back, and the present "b" keeps
    // its 0.
    EXPECT_EQ(target, (std::map<std::string, int>{{"a", 1}, {"b", 0}}));
    IDictionaryExtensions::AddRange(target, values, true);
    EXPECT_EQ(target, values);

    JsonObject table{{"x", 1}};
    // Source and target are the same table, so the call must cope with writing to what it reads
    // from.
    IDictionaryExtensions::AddRange(table, table, true);
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_THROW(IDictionaryExtensions::AddRange(table, JsonObject{{"x", 2}}, false), Tamsel::ArgumentException);

    // Ordinary maps can be read with a default too, not just JSON tables.
    EXPECT_EQ(IDictionaryExtensions::GetValue(values, std::string("a"), 9), 1);
    EXPECT_EQ(IDictionaryExtensions::GetValue(values, std::string("q"), 9), 9);
}

TEST(ArrayListExtensions, ListsAndCommaSeparatedTexts) {
    const JsonArrayPtr list = TamselJson::JSONDecode(R"([1, "x", null, true, 0.5, -2e20])").AsArray();
    // Null leaves an empty field, booleans get a capital letter, and numbers use the text form
    // seen in GetValue.
    EXPECT_EQ(ArrayListExtensions::ToCsv(list), "1,x,,True,0.5,-2E+20");
    EXPECT_EQ(ArrayListExtensions::ToCsv(MakeArray()), "");
    // Nothing is quoted or escaped, so an element that holds a comma cannot be told from two
    // elements afterwards.
    EXPECT_EQ(ArrayListExtensions::ToCsv(MakeArray({"a,b"})), "a,b");

    const JsonArrayPtr flags = TamselJson::JSONDecode("[true, false]").AsArray();
    EXPECT_EQ(ArrayListExtensions::ToList<bool>(flags), (std::vector<bool>{true, false}));
    // The first element is a number, and elements are not converted, so the call throws instead of
    // reading 1 as true.
    EXPECT_THROW(ArrayListExtensions::ToList<bool>(list), Tamsel::InvalidCastException);
    const JsonArrayPtr tables = TamselJson::JSONDecode("[{}, null]").AsArray();
    const std::vector<JsonObjectPtr> objects = ArrayListExtensions::ToList<JsonObjectPtr>(tables);
    // The list refers to the same table as the array; changing one changes the other.
    EXPECT_EQ(objects[0], tables->at(0).AsObject());
    EXPECT_EQ(objects[1], nullptr);
}

TEST(HashtableExtensions, ConvertsKeysAndValues) {
    const JsonObjectPtr table = TamselJson::JSONDecode(R"({"1":"a", "2":"b"})").AsObject();
    // Keys and values each pass through a function of the caller, since the keys of a JSON table
    // are texts.
    const auto byNumber = HashtableExtensions::ToDictionary<int, std::string>(
        table, std::function<int(const std::string&)>([](const std::string& key) { return std::stoi(key); }),
        std::function<std::string(const JsonValue&)>([](const JsonValue& value) { return value.AsString(); }));
    EXPECT_EQ(byNumber.at(2), "b");
    // Both keys are turned into 0. The second one then clashes with the first, which throws rather
    // than overwriting it.
    EXPECT_THROW((HashtableExtensions::ToDictionary<int, std::string>(
                     table, std::function<int(const std::string&)>([](const std::string&) { return 0; }),
                     std::function<std::string(const JsonValue&)>([](const JsonValue&) { return ""; }))),
                 Tamsel::ArgumentException);
}

TEST(GetOrDefault, GivesOnlyValuesOfTheExactKind) {
    JsonObject table{{"n", 2.0}, {"i", 3}, {"t", "x"}, {"o", MakeObject()}};
    EXPECT_EQ(IDictionaryExtensions::GetOrDefault<double>(table, "n"), 2.0);
    // An integer is not taken for a double: the kind differs, so the result is the type's zero
    // value.
    EXPECT_EQ(IDictionaryExtensions::GetOrDefault<double>(table, "i"), 0.0);
    EXPECT_EQ(IDictionaryExtensions::GetOrDefault<int>(table, "i"), 3);
    EXPECT_EQ(IDictionaryExtensions::GetOrDefault<bool>(table, "t"), false);
    EXPECT_NE(IDictionaryExtensions::GetOrNull<JsonObjectPtr>(table, "o"), nullptr);
    // For pointers the wrong kind gives null, so a table is not mistaken for a list.
    EXPECT_EQ(IDictionaryExtensions::GetOrNull<JsonArrayPtr>(table, "o"), nullptr);
    EXPECT_EQ(IDictionaryExtensions::GetOrNull<std::optional<std::string>>(table, "t"), "x");
}

}  // namespace
