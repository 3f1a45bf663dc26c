/*
 * Defines two small enum classes and checks how their values are named, compared and looked up by
 * text. A typed Cast searches only its own class and needs no registration, whereas
 * TypeSafeEnum::ImplicitOperator searches the classes registered so far, so its tests depend on
 * the order of the RegisterClass calls. Most checks compare addresses, since a look-up must return
 * the one existing object and not an equal copy. The last tests cover the MinMax ranges:
 * interpolation and random picks.
 */
#include <set>

#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/core/patterns/gameevents/GameEvent.h"
#include "framework/core/types/MinMax.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::InvalidCastException;
using Tamsel::Types::TypeSafeEnum;
using Tamsel::Types::TypeSafeEnumOf;

class eSpineVehicleStateID final : public TypeSafeEnumOf<eSpineVehicleStateID> {
public:
    // The order of these declarations matters: Values() lists them in it, and DEFAULT can only
    // refer to a value declared above it.
    TAMSEL_ENUM_VALUE(AUTOPILOT);
    TAMSEL_ENUM_VALUE(INTRO);
    TAMSEL_ENUM_VALUE(CRASHED);
    /// A second field holding the same value: the value keeps the first name.
    static inline const Self& DEFAULT = AUTOPILOT;
    /// A value held in no field of its own.
    static const Self& Unnamed() {
        // Define runs on the first call and never again, so the value does not exist until some
        // code has called Unnamed().
        static const Self& s_Value = Define("");
        return s_Value;
    }

private:
    TAMSEL_ENUM_CLASS(eSpineVehicleStateID);
};

// Shares the text INTRO with the vehicle class, which lets the tests tell a typed look-up from an
// untyped one. FOLLOW exists only here.
class eSpineCameraStateID final : public TypeSafeEnumOf<eSpineCameraStateID> {
public:
    TAMSEL_ENUM_VALUE(INTRO);
    TAMSEL_ENUM_VALUE(FOLLOW);

private:
    TAMSEL_ENUM_CLASS(eSpineCameraStateID);
};

class TypeSafeEnumTest : public EngineTesting::EngineTest {};

TEST_F(TypeSafeEnumTest, ValueIsTheFieldNameAndConvertsBackToTheSameObject) {
    EXPECT_EQ(eSpineVehicleStateID::AUTOPILOT.Value(), "AUTOPILOT");
    EXPECT_EQ(std::string_view(eSpineVehicleStateID::CRASHED), "CRASHED");
    EXPECT_EQ(&eSpineVehicleStateID::Cast("AUTOPILOT"), &eSpineVehicleStateID::AUTOPILOT);
    // DEFAULT is a reference and not a second value, so it has the address and the name of
    // AUTOPILOT.
    EXPECT_EQ(&eSpineVehicleStateID::DEFAULT, &eSpineVehicleStateID::AUTOPILOT);
    EXPECT_EQ(eSpineVehicleStateID::DEFAULT.Value(), "AUTOPILOT");
    EXPECT_TRUE(eSpineVehicleStateID::AUTOPILOT == eSpineVehicleStateID::Cast("AUTOPILOT"));
    // Equal text is not enough: values of different classes are never the same value.
    EXPECT_FALSE(eSpineVehicleStateID::INTRO == eSpineCameraStateID::INTRO);
}

TEST_F(TypeSafeEnumTest, TextsThatNameNoValueRaiseInvalidCast) {
    // Without this registration the untyped look-up would have nothing to search and would throw
    // for any text, so the checks on case and spaces would prove nothing.
    TypeSafeEnum::RegisterClass<eSpineVehicleStateID>();
    for (const char* text : {"autopilot", " AUTOPILOT", "AUTOPILOT ", "FOLLOW"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(eSpineVehicleStateID::Cast(text), InvalidCastException);
        // FOLLOW is a real value of the camera class. Whether the untyped look-up finds it depends
        // on the registered classes, so only the typed Cast has to refuse it here.
        if (std::string_view(text) != "FOLLOW") {
            EXPECT_THROW(TypeSafeEnum::ImplicitOperator(text), InvalidCastException);
        }
    }
    try {
        eSpineVehicleStateID::Cast("nope");
    } catch (const InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Specified cast is not valid.");
    }
}

TEST_F(TypeSafeEnumTest, TypedLookUpKeepsItsClassAndUntypedFollowsRegistrationOrder) {
    EXPECT_EQ(&eSpineVehicleStateID::Cast("INTRO"), &eSpineVehicleStateID::INTRO);
    EXPECT_EQ(&eSpineCameraStateID::Cast("INTRO"), &eSpineCameraStateID::INTRO);

    TypeSafeEnum::RegisterClass<eSpineVehicleStateID>();
    TypeSafeEnum::RegisterClass<eSpineCameraStateID>();
    TypeSafeEnum::RegisterClass<eSpineVehicleStateID>();  // a second registration changes nothing
    // The class registered last is searched first, so the camera's INTRO wins. Had the repeated
    // registration moved the vehicle class to the end, the vehicle's INTRO would be found instead.
    EXPECT_EQ(&TypeSafeEnum::ImplicitOperator("INTRO"), &eSpineCameraStateID::INTRO);
    // The camera class has no CRASHED, so the search goes on to the class registered before it.
    EXPECT_EQ(&TypeSafeEnum::ImplicitOperator("CRASHED"), &eSpineVehicleStateID::CRASHED);

    // Starting again with the opposite order shows that the order decides, and not the class.
    TypeSafeEnum::ResetRegistry();
    TypeSafeEnum::RegisterClass<eSpineCameraStateID>();
    TypeSafeEnum::RegisterClass<eSpineVehicleStateID>();
    EXPECT_EQ(&TypeSafeEnum::ImplicitOperator("INTRO"), &eSpineVehicleStateID::INTRO);
}

TEST_F(TypeSafeEnumTest, UnregisteredClassIsNotFoundByTheUntypedLookUp) {
    EXPECT_TRUE(TypeSafeEnum::RegisteredClasses().empty());  // a reset engine starts empty
    EXPECT_THROW(TypeSafeEnum::ImplicitOperator("FOLLOW"), InvalidCastException);
    // The typed look-up works even though the registry is empty.
    EXPECT_EQ(&eSpineCameraStateID::Cast("FOLLOW"), &eSpineCameraStateID::FOLLOW);
}

TEST_F(TypeSafeEnumTest, ValueInNoFieldHasTheEmptyTextAndOnlyTheEmptyTextFindsIt) {
    // Calling Unnamed() before the look-up matters, because the call is what defines the value.
    const auto& unnamed = eSpineVehicleStateID::Unnamed();
    EXPECT_EQ(unnamed.Value(), "");
    TypeSafeEnum::RegisterClass<eSpineVehicleStateID>();
    EXPECT_EQ(&TypeSafeEnum::ImplicitOperator(""), &unnamed);
}

TEST_F(TypeSafeEnumTest, ValuesListsTheClassInDeclarationOrder) {
    const auto& values = eSpineCameraStateID::FOLLOW.Values();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], &eSpineCameraStateID::INTRO);
    EXPECT_EQ(values[1], &eSpineCameraStateID::FOLLOW);
    EXPECT_EQ(&values, &eSpineCameraStateID::INTRO.Values());  // one shared list
}

TEST_F(TypeSafeEnumTest, GameEventIdConvertsByItsText) {
    using Tamsel::Patterns::GameEvents::GameEvent;
    EXPECT_EQ(GameEvent::OnGameEventExample1.Value(), "OnGameEventExample1");
    EXPECT_EQ(&GameEvent::Cast("OnGameEventExample1"), &GameEvent::OnGameEventExample1);
}

TEST(MinMaxTest, LerpClampsItsRatio) {
    using Tamsel::Types::MinMaxFloat;
    using Tamsel::Types::MinMaxInt;
    const MinMaxFloat f(2.0f, 4.0f);
    struct Case {
        float ratio;
        float expected;
    };
    // The ratio is held between 0 and 1: 0.5 gives 2 + 0.5 * 2 = 3, while -1 gives the minimum 2
    // and 7 the maximum 4.
    for (const Case c : {Case{0.5f, 3.0f}, Case{-1.0f, 2.0f}, Case{7.0f, 4.0f}, Case{0.0f, 2.0f}})
        EXPECT_FLOAT_EQ(f.Lerp(c.ratio), c.expected) << c.ratio;
    // An integer range still interpolates in floats: 1 + 0.5 * 3 = 2.5, not cut down to 2.
    EXPECT_FLOAT_EQ(MinMaxInt(1, 4).Lerp(0.5f), 2.5f);
    float min = 0, max = 0;
    f.Deconstruct(min, max);
    EXPECT_EQ(min, 2.0f);
    EXPECT_EQ(max, 4.0f);
}

TEST_F(TypeSafeEnumTest, RandomPicksStayInTheirRanges) {
    using Tamsel::Types::MinMaxFloat;
    using Tamsel::Types::MinMaxInt;
    std::set<int> seen;
    // Enough draws that each of the three integers is practically certain to turn up, which the
    // comparison with the full set below requires.
    for (int i = 0; i < 2000; ++i) {
        seen.insert(MinMaxInt(1, 4).GetRandomValue());
        const float value = MinMaxFloat(1.0f, 4.0f).GetRandomValue();
        EXPECT_GE(value, 1.0f);
        EXPECT_LE(value, 4.0f);
    }
    // The integer pick leaves out its maximum, so 4 must not appear; the float check above allows
    // it.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

}  // namespace
