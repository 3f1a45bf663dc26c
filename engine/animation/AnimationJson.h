// Readers for the JSON forms of clips and controllers: a field of the wrong
// kind is logged with where it was found and the default is kept. For the
// animation files only.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/JsonNumbers.h"

namespace Engine::AnimationJson {

inline void LogBadField(std::string_view where, std::string_view key, std::string_view expected) {
    Debug::LogError(
        Tamsel::Format("Animation data {0}: '{1}' should be {2}; its default is used.", where, key, expected));
}

inline float Float(const nlohmann::json& json, std::string_view key, float fallback, std::string_view where) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
    const std::optional<float> number = JsonNumbers::ToFloat(*it);
    if (!number) {
        LogBadField(where, key, "a number in the float range");
        return fallback;
    }
    return *number;
}

inline int Int(const nlohmann::json& json, std::string_view key, int fallback, std::string_view where) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
    const std::optional<int> number = JsonNumbers::ToInt(*it);
    if (!number) {
        LogBadField(where, key, "an integer in the int range");
        return fallback;
    }
    return *number;
}

inline bool Bool(const nlohmann::json& json, std::string_view key, bool fallback, std::string_view where) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) {
        LogBadField(where, key, "true or false");
        return fallback;
    }
    return it->get<bool>();
}

inline std::string String(const nlohmann::json& json, std::string_view key, std::string fallback,
                          std::string_view where) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
    if (!it->is_string()) {
        LogBadField(where, key, "a text");
        return fallback;
    }
    return it->get<std::string>();
}

/// The array under the key, or null (logged when something else is there).
inline const nlohmann::json* Array(const nlohmann::json& json, std::string_view key, std::string_view where) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return nullptr;
    if (!it->is_array()) {
        LogBadField(where, key, "a list");
        return nullptr;
    }
    return &*it;
}

}  // namespace Engine::AnimationJson
