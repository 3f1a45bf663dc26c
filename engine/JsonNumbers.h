// Numbers read from JSON documents (files, saved records, scripts): a value
// becomes an int only when it is an integer the int range holds, and a float
// only when it is a number the float range holds. A fraction read as an int,
// or a number beyond the range, is no value at all, never a wrapped,
// truncated or infinite one.
#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace Engine::JsonNumbers {

/// The value as an int, or nothing when it is not an integer inside the int range.
std::optional<int> ToInt(const nlohmann::json& value);

/// The value as a float (rounded to the nearest), or nothing when it is not
/// a number or lies beyond the largest float.
std::optional<float> ToFloat(const nlohmann::json& value);

}  // namespace Engine::JsonNumbers
