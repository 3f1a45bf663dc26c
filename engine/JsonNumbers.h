// Whole numbers read from JSON documents (files, saved records, scripts): a
// value becomes an int only when it is an integer the int range holds. A
// fraction, or a number beyond the range, is no int at all, never a wrapped
// or truncated one.
#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace Engine::JsonNumbers {

/// The value as an int, or nothing when it is not an integer inside the int range.
std::optional<int> ToInt(const nlohmann::json& value);

}  // namespace Engine::JsonNumbers
