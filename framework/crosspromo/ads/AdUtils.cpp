/*
 * Turns the device's clock and the validated clock into Unix seconds and measures elapsed time
 * against a caller's start. Start and end have to come from the same clock, or the difference
 * between the two clocks is counted as elapsed time.
 */
#include "framework/crosspromo/ads/AdUtils.h"

#include <cmath>

#include "framework/core/platform/TimeSpan.h"
#include "framework/device/ntp/ValidatedTime.h"

namespace Tamsel::Advertisement {

namespace {

std::int64_t UnixSeconds(const Platform::DateTime& utc) {
    return (utc - Platform::DateTime::UnixEpoch()).Ticks() / Platform::TimeSpan::TICKS_PER_SECOND;
}

}  // namespace

double AdUtils::GetUnixTimestamp() { return static_cast<double>(UnixSeconds(Platform::DateTime::UtcNow())); }

std::int64_t AdUtils::GetValidatedUnixTimestamp() { return UnixSeconds(Ntp::ValidatedTime::UtcTime()); }

Platform::DateTime AdUtils::FromUnixTimeStamp(double seconds) {
    return Platform::DateTime::UnixEpoch().Add(Platform::TimeSpan::FromSeconds(seconds));
}

// Truncation matters when `t` has a fraction: now 100 and t 97.5 give 2.
double AdUtils::GetSecondsSinceInitialization(double t) { return std::trunc(GetUnixTimestamp() - t); }

double AdUtils::GetSecondsSinceDisplayed(double t) { return std::trunc(GetUnixTimestamp() - t); }

double AdUtils::GetValidatedSecondsSinceDisplayed(double t) {
    return std::trunc(static_cast<double>(GetValidatedUnixTimestamp()) - t);
}

}  // namespace Tamsel::Advertisement
