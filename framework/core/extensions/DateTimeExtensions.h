// Conversions between dates and Unix time (seconds or milliseconds since
// 1970-01-01 00:00:00 UTC).
#pragma once

#include <cstdint>

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Extensions {

class DateTimeExtensions {
public:
    DateTimeExtensions() = delete;

    /// The UTC date that many seconds after the epoch; dates outside years
    /// 1 to 9999 throw ArgumentOutOfRangeException ("seconds").
    static Platform::DateTime FromUnixTimeInSeconds(std::int64_t seconds);
    /// The UTC date that many milliseconds after the epoch (same range).
    static Platform::DateTime FromUnixTimeInMilliseconds(std::int64_t milliseconds);

    /// The whole seconds from the epoch to the date, truncated toward zero.
    /// A local date is first converted to UTC; a UTC or unspecified date is
    /// taken as it stands.
    static std::int64_t ToUnixTime(const Platform::DateTime& self);
};

}  // namespace Tamsel::Extensions
