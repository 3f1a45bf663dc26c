/*
 * Checks the name tables behind the enumeration macros: parsing by name or number, printing,
 * listing and range checks. It uses an enumeration with a negative value, a gap and an alias, one
 * nested in a struct, and one the engine declares elsewhere.
 */
#include <gtest/gtest.h>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodec.h"
#include "engine/math/AnimationCurve.h"

namespace EnumTesting {

// Entries without a number follow the one before, so Neutral is 0, First 1 and Second 2. Top and
// Highest share 10.
#define eGear_LIST(X) X(Reverse, -1) X(Neutral) X(First) X(Second) X(Top, 10) X(Highest, 10)
// The narrow underlying type gives the range checks something to refuse: 300 and -129 don't fit in
// a signed char.
ENGINE_ENUM(eGear, signed char, eGear_LIST)

struct Car {
#define Car_eLight_LIST(X) X(Off) X(On)
    ENGINE_NESTED_ENUM(eLight, int, Car_eLight_LIST)
};

}  // namespace EnumTesting

using namespace Engine;
using EnumTesting::eGear;

TEST(EngineEnumNames, ParseByNameOrNumberAndPrintByName) {
    struct Case {
        const char* text;
        std::optional<eGear> expected;
    };
    // A number needs no name, only to fit the type, so "7" parses though nothing is called 7.
    // Names must match exactly, in case and without spaces.
    const Case cases[] = {
        {"Neutral", eGear::Neutral}, {"Top", eGear::Top},    {"Highest", eGear::Top},      {"2", eGear::Second},
        {"+1", eGear::First},        {"-1", eGear::Reverse}, {"7", static_cast<eGear>(7)}, {"neutral", std::nullopt},
        {" Top", std::nullopt},      {"", std::nullopt},     {"300", std::nullopt},        {"1x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(EnumTryParse<eGear>(c.text), c.expected) << c.text;

    EXPECT_EQ(static_cast<int>(eGear::Neutral), 0);
    EXPECT_EQ(static_cast<int>(eGear::Second), 2);
    EXPECT_EQ(EnumToString(eGear::Top), "Top") << "an alias prints as the first name";
    EXPECT_EQ(EnumToString(static_cast<eGear>(7)), "7");
    EXPECT_FALSE(EnumIsDefined(static_cast<eGear>(7)));
}

TEST(EngineEnumNames, ListsValuesAndTheLargest) {
    EXPECT_EQ(EnumValues<eGear>(),
              (std::vector<eGear>{eGear::Reverse, eGear::Neutral, eGear::First, eGear::Second, eGear::Top}));
    // Five distinct values but six entries, as the alias counts only among the entries.
    EXPECT_EQ(EnumCount<eGear>(), 5);
    EXPECT_EQ(EnumEntries<eGear>().size(), 6u);
    EXPECT_EQ(EnumMaxValue<eGear>(), eGear::Top);
    EXPECT_EQ(EnumFromNumber<eGear>(-129), std::nullopt) << "outside the underlying type";

    using Light = EnumTesting::Car::eLight;
    EXPECT_EQ(EnumTryParse<Light>("On"), Light::On);
    EXPECT_EQ(EnumToString(Light::Off), "Off");
    // Tables for enumerations declared elsewhere.
    EXPECT_EQ(EnumTryParse<WrapMode>("PingPong"), WrapMode::PingPong);
    // Clamp and Once share a value, so the name listed first is printed.
    EXPECT_EQ(EnumToString(WrapMode::Clamp), "Once");
}
