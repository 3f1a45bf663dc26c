/*
 * Turns vectors, colours, grid coordinates and numbers into JSON forms and reads them back.
 * Reading a number has two steps: ToNumberText brings the JSON value to text, then the
 * invariant-culture parser reads that text, so 5 and "5" take the same path. The vector, colour
 * and coordinate readers build on the Try number forms, which report failure without logging; the
 * forms that return a value log it and substitute a default.
 */
#include "game/framework/saving/SerializationHelper.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "framework/core/Exceptions.h"
#include "framework/core/json/NumberText.h"

namespace Tamsel::Racing {

using Debugging::Detamsel;

// Casting 0.1f straight to double would give about 0.100000001490116. Here to_chars writes the
// shortest text that still identifies the float, "0.1", and from_chars reads that as the double
// nearest 0.1. If either step fails, the plain cast is used.
double SerializationHelper::FloatToNumber(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc()) return static_cast<double>(value);
    double result = 0.0;
    auto parsed = std::from_chars(buffer, end, result);
    return parsed.ec == std::errc() ? result : static_cast<double>(value);
}

// Leaves text untouched when it returns false.
bool SerializationHelper::ToNumberText(const Json::JsonValue& value, std::string& text) {
    if (const double* number = value.TryNumber()) {
        text = NumberText::FormatRoundTrip(*number);
    } else if (const std::int64_t* integer = value.TryInteger()) {
        text = std::to_string(*integer);
    } else if (const std::string* string = value.TryString()) {
        text = *string;
    } else if (const bool* boolean = value.TryBool()) {
        text = *boolean ? "True" : "False";
    } else {
        return false;
    }
    return true;
}

Json::JsonArrayPtr SerializationHelper::SerializeVector3(const Engine::Vector3& vector) {
    return Json::MakeArray({FloatToNumber(vector.x), FloatToNumber(vector.y), FloatToNumber(vector.z)});
}

std::span<float> SerializationHelper::SerializeVector3(const Engine::Vector3& vector, std::span<float> array) {
    // Checked before the first write, so a short array is unchanged when this throws.
    if (array.size() < 3) throw ArgumentException("The array must hold at least 3 values.");
    array[0] = vector.x;
    array[1] = vector.y;
    array[2] = vector.z;
    return array;
}

// Sets zero first, so each failing exit leaves a zero vector. Entries past the third are ignored.
bool SerializationHelper::TryDeSerializeVector3(const Json::JsonValue& value, Engine::Vector3& result) {
    result = Engine::Vector3::zero;
    if (value.IsNull()) return true;
    const Json::JsonArray* array = value.TryArray();
    if (array == nullptr || array->size() < 3) return false;
    // Components are collected apart from result: [1, 2, "x"] fails at the third entry and must
    // not leave (1, 2, 0) behind.
    float components[3] = {0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!TryDeserializeFloat((*array)[i], components[i])) return false;
    }
    result = Engine::Vector3(components[0], components[1], components[2]);
    return true;
}

Engine::Vector3 SerializationHelper::DeSerializeVector3(const Json::JsonValue& value) {
    Engine::Vector3 result;
    if (!TryDeSerializeVector3(value, result)) {
        Detamsel::LogError(LOG_TAG, "[Serialization Helper] A vector is not an array of 3 numbers; zero is used");
        return Engine::Vector3::zero;
    }
    return result;
}

Engine::Vector3 SerializationHelper::DeSerializeVector3(std::span<const float> array) {
    if (array.size() < 3) {
        Detamsel::LogError(LOG_TAG, "[Serialization Helper] A vector needs 3 values; zero is used");
        return Engine::Vector3::zero;
    }
    return {array[0], array[1], array[2]};
}

Json::JsonObject& SerializationHelper::SerializeColor(const Engine::Color& color, Json::JsonObject& table) {
    table.Set(COLOR_SERIALIZATION_KEY, Json::MakeArray({FloatToNumber(color.r), FloatToNumber(color.g),
                                                        FloatToNumber(color.b), FloatToNumber(color.a)}));
    return table;
}

Engine::Color SerializationHelper::DeSerializeColor(const Json::JsonObject& table) {
    const Json::JsonValue* stored = table.Find(COLOR_SERIALIZATION_KEY);
    // A missing or null colour counts as not stored, so it returns without an error in the log.
    if (stored == nullptr || stored->IsNull()) return {0.0f, 0.0f, 0.0f, 0.0f};
    const Json::JsonArray* array = stored->TryArray();
    float channels[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // The null test comes first and ok also guards the loop, so array is never dereferenced when
    // null and reading stops at the first bad channel.
    bool ok = array != nullptr && array->size() >= 4;
    for (std::size_t i = 0; ok && i < 4; ++i) ok = TryDeserializeFloat((*array)[i], channels[i]);
    if (!ok) {
        Detamsel::LogError(LOG_TAG,
                           "[Serialization Helper] A colour is not an array of 4 numbers; (0, 0, 0, 0) is used");
        // Returns fresh zeros, since channels may already hold the values read before the bad one.
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string SerializationHelper::SerializeVector2Int(const Engine::Vector2Int& coordinate) {
    return std::to_string(coordinate.x) + "_" + std::to_string(coordinate.y);
}

// Splits at the single underscore: "12_7" becomes "12" and "7", giving (12, 7). "12" has no
// separator and "1_2_3" has two, so both are refused.
bool SerializationHelper::DeserializeVector2Int(std::string_view text, Engine::Vector2Int& coordinate) {
    coordinate = Engine::Vector2Int(0, 0);
    if (text.empty()) return false;
    const std::size_t separator = text.find('_');
    if (separator == std::string_view::npos || text.find('_', separator + 1) != std::string_view::npos) return false;
    int parts[2] = {0, 0};
    const std::string_view texts[2] = {text.substr(0, separator), text.substr(separator + 1)};
    for (int i = 0; i < 2; ++i) {
        // Each half goes through the same parser and range check as a JSON integer. The coordinate
        // is assigned after both succeed, so one bad half leaves (0, 0).
        if (!TryDeserializeInt(Json::JsonValue(texts[i]), parts[i])) return false;
    }
    coordinate = Engine::Vector2Int(parts[0], parts[1]);
    return true;
}

// Nothing is converted: the number 1 or the text "true" gives false, and no error is logged.
bool SerializationHelper::DeSerializeBool(const Json::JsonValue& value) {
    const bool* boolean = value.TryBool();
    return boolean != nullptr && *boolean;
}

bool SerializationHelper::TryDeserializeFloat(const Json::JsonValue& value, float& result) {
    result = 0.0f;
    std::string text;
    if (!ToNumberText(value, text)) return false;
    float parsed = 0.0f;
    if (!NumberText::ParseFloat(text, NumberText::FLOAT_STYLES, NumberCulture::Invariant(), parsed)) return false;
    result = parsed;
    return true;
}

// The Try form leaves zero on failure, so defaultValue has to be returned explicitly.
float SerializationHelper::DeserializeFloat(const Json::JsonValue& value, float defaultValue) {
    float result = 0.0f;
    if (TryDeserializeFloat(value, result)) return result;
    Detamsel::LogError(LOG_TAG, "[Serialization Helper] A value is not a number; its default is used");
    return defaultValue;
}

bool SerializationHelper::TryDeserializeInt(const Json::JsonValue& value, int& result) {
    result = 0;
    std::string text;
    if (!ToNumberText(value, text)) return false;
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!NumberText::ParseInteger(text, NumberCulture::Invariant(), negative, magnitude)) return false;
    // The sign and magnitude arrive separately, and the negative side reaches one further: with a
    // 32-bit int, 2147483648 is accepted with a minus sign and refused without one.
    constexpr auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (negative ? magnitude > maxPositive + 1 : magnitude > maxPositive) return false;
    // Negated in 64 bits, because the magnitude of the lowest int does not fit a positive int.
    result = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
    return true;
}

int SerializationHelper::DeserializeInt(const Json::JsonValue& value, int defaultValue) {
    int result = 0;
    if (TryDeserializeInt(value, result)) return result;
    Detamsel::LogError(LOG_TAG, "[Serialization Helper] A value is not an integer; its default is used");
    return defaultValue;
}

}  // namespace Tamsel::Racing
