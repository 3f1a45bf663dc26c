// Shortcuts over the framework's JSON codec for the common case of a JSON
// object: read a text as a table (an empty one when it is not an object) and
// write a table or a text-to-text dictionary back as compact text.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/JsonValue.h"
#include "framework/core/json/TamselJson.h"

namespace Tamsel::Json {

/// A dictionary from texts to texts (std::map, std::unordered_map, ...).
template <typename M>
concept StringToStringDictionary = requires(const M& dictionary) {
    typename M::key_type;
    typename M::mapped_type;
    requires std::convertible_to<const typename M::key_type&, std::string_view>;
    requires std::convertible_to<const typename M::mapped_type&, std::string_view>;
    dictionary.begin();
    dictionary.end();
};

class TamselJsonExtensions {
public:
    TamselJsonExtensions() = delete;

    /// The decoded object, or a new empty table when the text is not a JSON object.
    static JsonObjectPtr HashtableFromJson(std::string_view json);

    /// The compact JSON text of the table; none when a value cannot be written.
    static std::optional<std::string> ToJson(const JsonObject& table, bool sortKeysAlphabetically = false);
    /// As above; a null table is written as "null".
    static std::optional<std::string> ToJson(const JsonObjectPtr& table, bool sortKeysAlphabetically = false);

    /// The compact JSON text of a text-to-text dictionary, in its own order.
    template <StringToStringDictionary M>
    static std::string ToJson(const M& dictionary) {
        JsonObject table;
        for (const auto& [key, value] : dictionary) {
            table.Set(std::string_view(key), JsonValue(std::string_view(value)));
        }
        return TamselJson::JSONEncode(table).value_or(std::string());
    }
};

}  // namespace Tamsel::Json
