// The ranges the tuned fields of VehicleRaceParameters are declared with,
// by field name: what a tuning slider spans.
#pragma once

#include <optional>
#include <string_view>

namespace Tamsel::Racing {

struct VehicleRaceParameterRange {
    float min = 0.0f;
    float max = 0.0f;

    /// The declared range of the field of that name; none for a field declared without one.
    static std::optional<VehicleRaceParameterRange> Of(std::string_view fieldName);
};

}  // namespace Tamsel::Racing
