/*
 * Converts JSON numbers to int and float, checking the range before each cast so that a value that
 * does not fit gives nothing.
 */
#include "engine/JsonNumbers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Engine::JsonNumbers {

std::optional<int> ToInt(const nlohmann::json& value) {
    // Unsigned values must be handled first: the library also reports them as integers, and
    // 18446744073709551615 read as signed 64-bit would become -1 and pass.
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (!std::in_range<int>(number)) return std::nullopt;
        return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<float> ToFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    // Checked as a double, since 1e39 is finite there but beyond any float.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

}  // namespace Engine::JsonNumbers
