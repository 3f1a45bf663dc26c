// The validated clock's verdict: whether the device's clock agrees with the
// network time service. Until the network-time client lands nothing has
// validated the clock, so it is not trusted unless a verdict is set.
#pragma once

namespace Tamsel::Platform {

class ValidatedTime {
public:
    ValidatedTime() = delete;

    /// True when the device's clock agrees with the last server answer.
    static bool IsTrusted();
    /// Records the verdict of the last validation.
    static void SetIsTrusted(bool trusted);
};

}  // namespace Tamsel::Platform
