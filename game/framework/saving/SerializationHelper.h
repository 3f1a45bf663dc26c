// Conversions between engine values and the forms the framework's JSON codec
// writes and reads back: vectors as arrays of numbers, colours as an array
// under "ColorSerialization", grid coordinates as "x_y" texts, booleans and
// numbers as JSON values, enumerations by name. Files can come from the
// cloud or from other players' shared tracks, so a value that does not read
// gives a default and a logged error, never an exception; the Try forms
// tell the caller whether the value was read.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>  // std::in_range, used by the name tables

#include "engine/content/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing {

class SerializationHelper {
public:
    static constexpr std::string_view COLOR_SERIALIZATION_KEY = "ColorSerialization";
    static constexpr std::string_view LOG_TAG = "SerializationHelper";

    SerializationHelper() = delete;

    /// [x, y, z] as JSON numbers.
    static Json::JsonArrayPtr SerializeVector3(const Engine::Vector3& vector);
    /// x, y, z written into the caller's array (at least 3 long, else
    /// ArgumentException); returns it.
    static std::span<float> SerializeVector3(const Engine::Vector3& vector, std::span<float> array);
    /// The first three entries of an array (each read as a number from its
    /// text); null gives the zero vector. Anything else gives the zero vector
    /// and a logged error.
    static Engine::Vector3 DeSerializeVector3(const Json::JsonValue& value);
    static Engine::Vector3 DeSerializeVector3(std::span<const float> array);
    static bool TryDeSerializeVector3(const Json::JsonValue& value, Engine::Vector3& result);

    /// Stores [r, g, b, a] under "ColorSerialization" (replacing an entry); returns the table.
    static Json::JsonObject& SerializeColor(const Engine::Color& color, Json::JsonObject& table);
    /// The colour under "ColorSerialization"; (0, 0, 0, 0) when there is none
    /// or it does not read (then logged).
    static Engine::Color DeSerializeColor(const Json::JsonObject& table);

    /// "x_y".
    static std::string SerializeVector2Int(const Engine::Vector2Int& coordinate);
    /// Exactly two 32-bit integers joined by "_"; otherwise false with (0, 0).
    static bool DeserializeVector2Int(std::string_view text, Engine::Vector2Int& coordinate);

    /// A boolean's value; false for anything else.
    static bool DeSerializeBool(const Json::JsonValue& value);

    /// The value's text parsed as a number; the default and a logged error when it is not one.
    static float DeserializeFloat(const Json::JsonValue& value, float defaultValue = 0.0f);
    static bool TryDeserializeFloat(const Json::JsonValue& value, float& result);
    static int DeserializeInt(const Json::JsonValue& value, int defaultValue = 0);
    static bool TryDeserializeInt(const Json::JsonValue& value, int& result);

    /// The member named by the text (case counts; a number is read too).
    /// False, a default value and a logged error when it names none.
    template <Engine::NamedEnum E>
    static bool DeSerializaEnum(std::string_view text, E& value) {
        if (auto parsed = Engine::EnumTryParse<E>(text)) {
            value = *parsed;
            return true;
        }
        value = E{};
        Debugging::Detamsel::LogErrorFormat(LOG_TAG, "[Serialization Helper] \"{0}\" names no value of the enumeration",
                                            text);
        return false;
    }

    /// The JSON number of a float: its shortest text read as a double, so
    /// files say 0.1 rather than 0.100000001490116.
    static double FloatToNumber(float value);

private:
    /// The value as the text a number is parsed from; false for arrays, objects and null.
    static bool ToNumberText(const Json::JsonValue& value, std::string& text);
};

}  // namespace Tamsel::Racing
