// The downloads package's clock readings: the device's time as Unix seconds
// or milliseconds, and the validated clock's time and date.
#pragma once

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Downloads::Requests {

class Timestamp {
public:
    Timestamp() = delete;

    /// The device's time now as whole seconds since 1970-01-01 00:00 UTC.
    static double GetUnixTimestamp();
    /// The same in whole milliseconds.
    static double GetUnixTimestampMilliseconds();
    /// The validated clock's date (at 00:00:00), trusted or not.
    static Platform::DateTime GetDateTime();
    /// The validated clock's time now, in UTC.
    static Platform::DateTime GetUTCDateTime();
};

}  // namespace Tamsel::Downloads::Requests
