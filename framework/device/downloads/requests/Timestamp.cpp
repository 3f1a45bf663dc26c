/*
 * Reads two different clocks: the Unix readings come from the device's own time, the DateTime
 * readings from ValidatedTime, so values from the two groups may disagree.
 */
#include "framework/device/downloads/requests/Timestamp.h"

#include "framework/core/platform/TimeSpan.h"
#include "framework/device/ntp/ValidatedTime.h"

namespace Tamsel::Downloads::Requests {

using Platform::DateTime;

namespace {
std::int64_t TicksSinceEpoch() { return DateTime::UtcNow().Ticks() - DateTime::UNIX_EPOCH_TICKS; }
}  // namespace

double Timestamp::GetUnixTimestamp() {
    // The integer division drops the fraction before the cast: 1.9 seconds after the epoch gives
    // 1.0.
    return static_cast<double>(TicksSinceEpoch() / Platform::TimeSpan::TICKS_PER_SECOND);
}

double Timestamp::GetUnixTimestampMilliseconds() {
    return static_cast<double>(TicksSinceEpoch() / Platform::TimeSpan::TICKS_PER_MILLISECOND);
}

DateTime Timestamp::GetDateTime() {
    const DateTime now = Ntp::ValidatedTime::UtcTime();
    // Removing the remainder of a day's ticks leaves midnight, with the clock's Kind kept.
    return DateTime(now.Ticks() - now.Ticks() % Platform::TimeSpan::TICKS_PER_DAY, now.Kind());
}

DateTime Timestamp::GetUTCDateTime() { return Ntp::ValidatedTime::UtcTime(); }

}  // namespace Tamsel::Downloads::Requests
