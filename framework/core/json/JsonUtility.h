// Validation, formatting and flattening of JSON texts through the general
// JSON serializer, and the serializer's default writing of records.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tamsel::Json {

class JsonUtility {
public:
    JsonUtility() = delete;

    /// The text parsed and written again, indented when `prettyPrint`;
    /// nothing for a missing text, and nothing (with a logged error) for a
    /// text the serializer rejects.
    static std::optional<std::string> Format(std::optional<std::string_view> json, bool prettyPrint);
    /// True when the text up to its first NUL parses as JSON; a rejected
    /// text is logged as an error.
    static bool IsValid(std::string_view json);
    /// The text up to (without) its first NUL character.
    static std::string SanitizeDataServerJson(std::string_view input);
    /// Every leaf of a JSON object (plain values, empty objects and arrays)
    /// by its path: names joined by ".", indices in brackets ("a.b[0].c"),
    /// names with special characters quoted ("['a.b']"). A text that is not
    /// a JSON object gives an empty table (and a logged error).
    static std::map<std::string, nlohmann::json> FlattenJson(std::string_view json);
    /// The serializer's default JSON of a record, indented by 4 spaces.
    template <typename T>
    static std::string Serialize(const T& value) {
        return nlohmann::json(value).dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace Tamsel::Json
