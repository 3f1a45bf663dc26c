// Reading and counting the members of the progression and rewards records,
// which come back from the cloud as well as from the device: outside input.
// A counter lies in a valid range (at most MAX_COUNT, far beyond any play,
// so that sums and products of counters stay far from the int range); a
// value outside it is clamped with a warning when read, and additions
// saturate at the bounds. A member of the wrong kind is dropped with a
// warning and the field keeps what it had; the other members are read on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing::RecordFields {

inline constexpr int MAX_COUNT = 1'000'000;

/// `value + amount` kept within [low, high], never overflowing.
constexpr int AddClamped(int value, int amount, int low = 0, int high = MAX_COUNT) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, low, high));
}

/// The integer member `key` into `field`, clamped to [low, high]. A missing
/// or null member leaves the field; one that is no integer is dropped and
/// one outside the range clamped, both with a warning under `tag`.
inline void ReadInt(std::string_view tag, const nlohmann::json& json, std::string_view key, int& field, int low,
                    int high) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_number_integer()) {
        Debugging::Detamsel::LogWarningFormat(tag, "The saved value of {0} is not an integer; it is ignored.", key);
        return;
    }
    std::int64_t value = 0;
    if (it->is_number_unsigned()) {
        const auto raw = it->get<std::uint64_t>();
        value = raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                    ? std::numeric_limits<std::int64_t>::max()
                    : static_cast<std::int64_t>(raw);
    } else {
        value = it->get<std::int64_t>();
    }
    if (value < low || value > high) {
        Debugging::Detamsel::LogWarningFormat(tag, "The saved value of {0} ({1}) is outside {2}..{3}; it is clamped.",
                                              key, value, low, high);
        value = std::clamp<std::int64_t>(value, low, high);
    }
    field = static_cast<int>(value);
}

/// A boolean member; a value of another kind is dropped with a warning.
inline void ReadBool(std::string_view tag, const nlohmann::json& json, std::string_view key, bool& field) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (it->is_boolean())
        field = it->get<bool>();
    else
        Debugging::Detamsel::LogWarningFormat(tag, "The saved value of {0} is not true or false; it is ignored.", key);
}

/// A text member; a value of another kind is dropped with a warning.
inline void ReadString(std::string_view tag, const nlohmann::json& json, std::string_view key, std::string& field) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (it->is_string())
        field = it->get<std::string>();
    else
        Debugging::Detamsel::LogWarningFormat(tag, "The saved value of {0} is not a text; it is ignored.", key);
}

}  // namespace Tamsel::Racing::RecordFields
