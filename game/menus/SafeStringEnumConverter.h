// The converter of an enumeration field in a record written with the general
// JSON serializer: the value is written as its name, and only a name the
// enumeration defines reads back (exactly, letter case included); anything
// else (a number, another text, null) reads as the converter's default value
// instead of failing the whole record.
//
//   SafeStringEnumConverter<eMapQuality> quality(eMapQuality::BASIC);
//   record.MapQuality = quality.ReadJson(json["MapQuality"]);
//
// A type whose every field of that enumeration reads this way gets the
// adapter as its serializer:
//
//   template <> struct nlohmann::adl_serializer<eMapQuality>
//       : SafeStringEnumConverter<eMapQuality>::Serializer<eMapQuality::NONE> {};
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

template <Engine::NamedEnum T>
class SafeStringEnumConverter {
public:
    /// The default value is T's zero value.
    SafeStringEnumConverter() = default;
    explicit SafeStringEnumConverter(T defaultValue) : m_DefaultValue(defaultValue) {}

    T DefaultValue() const { return m_DefaultValue; }

    /// True exactly for T.
    bool CanConvert(const std::type_info& objectType) const { return std::type_index(objectType) == typeid(T); }
    bool CanRead() const { return true; }
    bool CanWrite() const { return true; }

    /// The value's name as a JSON string (its decimal number for a value
    /// without a name).
    void WriteJson(nlohmann::json& writer, T value) const { writer = Engine::EnumToString(value); }
    nlohmann::json WriteJson(T value) const {
        nlohmann::json json;
        WriteJson(json, value);
        return json;
    }

    /// The value whose name is the token's text; the default value otherwise.
    T ReadJson(const nlohmann::json& reader) const {
        if (reader.is_null() || reader.is_discarded()) return m_DefaultValue;
        const std::string text = reader.is_string() ? reader.get<std::string>() : reader.dump();
        return Engine::EnumFromName<T>(text).value_or(m_DefaultValue);
    }

    /// The converter as an nlohmann-json serializer with that default value.
    template <T Default>
    struct Serializer {
        static void to_json(nlohmann::json& json, const T& value) { SafeStringEnumConverter().WriteJson(json, value); }
        static void from_json(const nlohmann::json& json, T& value) {
            value = SafeStringEnumConverter(Default).ReadJson(json);
        }
    };

private:
    T m_DefaultValue{};
};

}  // namespace Tamsel::Racing
