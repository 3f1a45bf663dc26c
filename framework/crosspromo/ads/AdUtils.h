// Time of the ad framework in Unix seconds: whole seconds since 1970-01-01
// 00:00 UTC, by the device's clock or by the validated clock.
#pragma once

#include <cstdint>

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Advertisement {

class AdUtils {
public:
    AdUtils() = delete;

    /// Unix seconds now by the device's UTC clock, whole.
    static double GetUnixTimestamp();
    /// Unix seconds now by the validated clock, whole. A 64-bit integer: a
    /// single-precision float is more than a minute off at today's values.
    static std::int64_t GetValidatedUnixTimestamp();
    static Platform::DateTime FromUnixTimeStamp(double seconds);
    /// Whole seconds from Unix second `t` to now by the device's clock.
    static double GetSecondsSinceInitialization(double t);
    static double GetSecondsSinceDisplayed(double t);
    /// Whole seconds from Unix second `t` to now by the validated clock.
    static double GetValidatedSecondsSinceDisplayed(double t);
};

}  // namespace Tamsel::Advertisement
