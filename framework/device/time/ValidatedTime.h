// The validated clock: whether the device's clock can be trusted, and the time.
// Stand-in: the network-time client that checks the device's clock against a server.
// The verdict says whether the device's clock agrees with the network time
// service. Once a trusted UTC reference is set (a server answer), the
// validated time is that reference plus the real time elapsed since it was
// taken; before that it is the device's clock. Without the client nothing has
// validated the clock, so it is not trusted unless a verdict is set.
#pragma once

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Platform {

class ValidatedTime {
public:
    ValidatedTime() = delete;

    /// True when the device's clock agrees with the last server answer.
    static bool IsTrusted();
    /// Records the verdict of the last validation.
    static void SetIsTrusted(bool trusted);

    /// Takes a trusted UTC time as the reference, as of now (the engine's
    /// real time since start-up); a local time is converted to UTC first.
    static void SetTrustedReference(const DateTime& utcTime);
    /// Forgets the reference: the device's clock is used again.
    static void ClearTrustedReference();
    /// True while a trusted reference is set.
    static bool HasTrustedReference();

    /// The validated time now, in UTC.
    static DateTime UtcTime();
    /// The validated time now, in local time.
    static DateTime LocalTime();
};

}  // namespace Tamsel::Platform
