/*
 * Turns a count of units into whole ticks, checking the range while the value is still a double,
 * because casting one that does not fit is undefined.
 */
#include "framework/core/platform/TimeSpan.h"

#include <cmath>

#include "framework/core/Exceptions.h"

namespace Tamsel::Platform {

TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticksPerUnit) {
    // NaN compares false with both limits and would slip past the range check.
    if (std::isnan(value)) {
        throw ArgumentException("TimeSpan does not accept a value that is not a number.");
    }
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exact as a double; everything below it converts.
    const double limit = 9223372036854775808.0;
    if (ticks >= limit || ticks < -limit) {
        throw ArgumentOutOfRangeException("value");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace Tamsel::Platform
