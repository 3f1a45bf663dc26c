/*
 * Checks how vectors, colours, grid coordinates, scalars and enumerations are turned into JSON
 * values or text and read back. Good input must survive the round trip, while bad input must yield
 * a default or the caller's fallback instead of a partial result. Where an error is expected, a
 * log capture opened just before the calls checks its text or its count. Outputs passed by
 * reference are filled beforehand in several tests, so that a reset on failure can be told from a
 * variable left alone.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/TamselJson.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/saving/SerializationHelper.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Engine::Vector2Int;
using Engine::Vector3;
using Tamsel::Json::JsonObject;
using Tamsel::Json::JsonValue;
using Tamsel::Json::MakeArray;
using Tamsel::Json::TamselJson;
using Tamsel::Racing::GameEnums;
using Tamsel::Racing::SerializationHelper;

class SerializationHelperTest : public EngineTesting::EngineTest {};

TEST_F(SerializationHelperTest, VectorsRoundTripThroughTheCodecWithShortNumberTexts) {
    JsonObject record;
    record.Set("Position", SerializationHelper::SerializeVector3(Vector3(0.1f, -2.5f, 3.0f)));
    const std::string text = TamselJson::JSONEncode(record).value();
    // Numbers are written in their shortest form: 0.1f appears as 0.1 and not as its widened value
    // 0.10000000149, and 3.0 loses its fraction.
    EXPECT_EQ(text, R"({"Position":[0.1, -2.5, 3]})");
    const JsonValue decoded = TamselJson::JSONDecode(text);
    EXPECT_EQ(SerializationHelper::DeSerializeVector3(*decoded.AsObject()->Find("Position")),
              Vector3(0.1f, -2.5f, 3.0f));
    EXPECT_EQ(SerializationHelper::DeSerializeVector3(JsonValue()), Vector3::zero);
    // Reading is lenient in two ways: a number may arrive as text, and elements after the third
    // are ignored.
    EXPECT_EQ(SerializationHelper::DeSerializeVector3(JsonValue(MakeArray({"1.5", 2, 3.25, 99}))),
              Vector3(1.5f, 2.0f, 3.25f));

    std::array<float, 3> buffer{};
    SerializationHelper::SerializeVector3(Vector3(1, 2, 3), buffer);
    EXPECT_EQ(SerializationHelper::DeSerializeVector3(std::span<const float>(buffer)), Vector3(1, 2, 3));
    // A buffer with fewer than three places is rejected with an exception rather than filled in
    // part.
    std::array<float, 2> tooShort{};
    EXPECT_THROW(SerializationHelper::SerializeVector3(Vector3(1, 2, 3), tooShort), Tamsel::ArgumentException);
}

TEST_F(SerializationHelperTest, BadVectorsAndColoursGiveDefaultsAndAnError) {
    // The four kinds of bad input are text, a lone number, too few elements, and an element that
    // is not a number.
    const JsonValue bad[] = {JsonValue("1_2_3"), JsonValue(4.0), JsonValue(MakeArray({1, 2})),
                             JsonValue(MakeArray({1, "x", 3}))};
    for (const JsonValue& value : bad) {
        // A fresh capture for each value ensures that the error found belongs to this value and
        // not to an earlier one.
        Engine::ScopedLogCapture capture;
        EXPECT_EQ(SerializationHelper::DeSerializeVector3(value), Vector3::zero);
        EXPECT_TRUE(capture.log().Contains(Engine::LogType::Error, "A vector is not an array of 3 numbers"));
        Vector3 result(9, 9, 9);
        EXPECT_FALSE(SerializationHelper::TryDeSerializeVector3(value, result));
    }
    JsonObject table;
    table.Set("ColorSerialization", MakeArray({1, 0.5, "oops", 1}));
    Engine::ScopedLogCapture capture;
    // One unreadable component discards the whole colour, so the valid 1 and 0.5 do not survive,
    // and a single error is logged for it.
    EXPECT_EQ(SerializationHelper::DeSerializeColor(table), Color(0, 0, 0, 0));
    EXPECT_EQ(capture.log().Count(Engine::LogType::Error), 1u);
}

TEST_F(SerializationHelperTest, ColoursLiveUnderTheirKey) {
    JsonObject table;
    table.Set("ColorSerialization", "stale");
    SerializationHelper::SerializeColor(Color(1.0f, 0.5f, 0.25f, 0.75f), table);
    // The count stays at 1 because the stale entry is replaced under the same key.
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_EQ(SerializationHelper::DeSerializeColor(table), Color(1.0f, 0.5f, 0.25f, 0.75f));
    EXPECT_EQ(SerializationHelper::DeSerializeColor(JsonObject()), Color(0, 0, 0, 0));
}

TEST_F(SerializationHelperTest, GridCoordinates) {
    EXPECT_EQ(SerializationHelper::SerializeVector2Int(Vector2Int(3, -4)), "3_-4");
    struct Case {
        const char* text;
        bool ok;
        Vector2Int expected;
    };
    // The limits follow the range of a 32-bit int: 2147483648 is one too large and fails, while
    // -2147483648 is the lowest value and passes. It is spelled -2147483647 - 1 because the
    // literal 2147483648 does not fit an int.
    const Case cases[] = {{"3_-4", true, {3, -4}},
                          {"0_0", true, {0, 0}},
                          {"3", false, {}},
                          {"3_4_5", false, {}},
                          {"a_4", false, {}},
                          {"", false, {}},
                          {"3_", false, {}},
                          {"3_4.5", false, {}},
                          {"2147483648_0", false, {}},
                          {"-2147483648_2147483647", true, {-2147483647 - 1, 2147483647}}};
    for (const Case& c : cases) {
        // Starting at (7, 7) proves that a failed parse resets the result to the default instead
        // of leaving it, even when the first half, as in 3_4.5, was readable.
        Vector2Int result(7, 7);
        EXPECT_EQ(SerializationHelper::DeserializeVector2Int(c.text, result), c.ok) << c.text;
        EXPECT_EQ(result, c.expected) << c.text;
    }
}

TEST_F(SerializationHelperTest, ScalarsReadFromTheirTextOrFallBack) {
    EXPECT_TRUE(SerializationHelper::DeSerializeBool(JsonValue(true)));
    // Booleans are stricter than numbers: the text "true" reads as false, whereas "1.25" and "-12"
    // are accepted below.
    EXPECT_FALSE(SerializationHelper::DeSerializeBool(JsonValue("true")));
    EXPECT_FALSE(SerializationHelper::DeSerializeBool(JsonValue()));
    EXPECT_FLOAT_EQ(SerializationHelper::DeserializeFloat(JsonValue(2.5)), 2.5f);
    EXPECT_FLOAT_EQ(SerializationHelper::DeserializeFloat(JsonValue("1.25")), 1.25f);
    EXPECT_EQ(SerializationHelper::DeserializeInt(JsonValue(7)), 7);
    EXPECT_EQ(SerializationHelper::DeserializeInt(JsonValue(7.0)), 7);
    EXPECT_EQ(SerializationHelper::DeserializeInt(JsonValue("-12")), -12);

    Engine::ScopedLogCapture capture;
    // A whole number stored as 7.0 converts, but 7.5 is not rounded or cut; the fallback 3 is
    // returned.
    EXPECT_EQ(SerializationHelper::DeserializeInt(JsonValue(7.5), 3), 3);
    EXPECT_EQ(SerializationHelper::DeserializeInt(JsonValue("lots"), 3), 3);
    EXPECT_FLOAT_EQ(SerializationHelper::DeserializeFloat(JsonValue(MakeArray()), 1.5f), 1.5f);
    // One error for each of the three fallbacks above.
    EXPECT_EQ(capture.log().Count(Engine::LogType::Error), 3u);
}

TEST_F(SerializationHelperTest, EnumerationsByNameWithCase) {
    GameEnums::eMapQuality quality = GameEnums::eMapQuality::NONE;
    EXPECT_TRUE(SerializationHelper::DeSerializaEnum("EPIC_PLUS", quality));
    EXPECT_EQ(quality, GameEnums::eMapQuality::EPIC_PLUS);
    Engine::ScopedLogCapture capture;
    EXPECT_FALSE(SerializationHelper::DeSerializaEnum("epic", quality));
    // The variable still held EPIC_PLUS from the successful call, so NONE here shows that a failed
    // lookup overwrites it. Names must match in case.
    EXPECT_EQ(quality, GameEnums::eMapQuality::NONE);
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Error, "names no value"));
}

}  // namespace
