// Range tests of the sandbox over the designers' value ranges: both ends
// included.
#pragma once

#include "framework/core/types/MinMax.h"

namespace KOVA {

class MinMaxExtensions {
public:
    MinMaxExtensions() = delete;

    static constexpr bool IsWithinRange(const Tamsel::Types::MinMaxInt& range, int value) {
        return range.Min <= value && value <= range.Max;
    }
    static constexpr bool IsWithinRange(const Tamsel::Types::MinMaxFloat& range, float value) {
        return range.Min <= value && value <= range.Max;
    }
};

}  // namespace KOVA
