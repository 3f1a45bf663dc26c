/*
 * Converts between Unix time and dates by shifting tick counts by the epoch. Both factories share
 * one range-checked helper and differ only in the unit and the parameter name reported.
 */
#include "framework/core/extensions/DateTimeExtensions.h"

#include "framework/core/Exceptions.h"

namespace Tamsel::Extensions {

using Platform::DateTime;
using Platform::TimeSpan;

namespace {

DateTime FromUnixTicks(std::int64_t count, std::int64_t ticksPerUnit, const char* name) {
    // Range check before multiplying, so that no value can overflow.
    const std::int64_t lowest = -DateTime::UNIX_EPOCH_TICKS / ticksPerUnit;
    // Division truncates toward zero, so both limits round inward to the last whole unit that
    // still fits.
    const std::int64_t highest = (DateTime::MAX_TICKS - DateTime::UNIX_EPOCH_TICKS) / ticksPerUnit;
    if (count < lowest || count > highest) {
        throw ArgumentOutOfRangeException(name);
    }
    return DateTime(DateTime::UNIX_EPOCH_TICKS + count * ticksPerUnit, Platform::eDateTimeKind::Utc);
}

}  // namespace

DateTime DateTimeExtensions::FromUnixTimeInSeconds(std::int64_t seconds) {
    return FromUnixTicks(seconds, TimeSpan::TICKS_PER_SECOND, "seconds");
}

DateTime DateTimeExtensions::FromUnixTimeInMilliseconds(std::int64_t milliseconds) {
    return FromUnixTicks(milliseconds, TimeSpan::TICKS_PER_MILLISECOND, "milliseconds");
}

std::int64_t DateTimeExtensions::ToUnixTime(const DateTime& self) {
    // Local ticks contain the zone offset, which would otherwise end up in the result.
    const DateTime utc = self.Kind() == Platform::eDateTimeKind::Local ? self.ToUniversalTime() : self;
    // Integer division truncates toward zero.
    return (utc.Ticks() - DateTime::UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
}

}  // namespace Tamsel::Extensions
