// The access code that opens the developer dashboard outside development
// builds. The code is a setting of the deployment, never part of the app's
// resources: the environment variable RALLUX_ACCESS_CODE (five digits), or
// what the app sets at start-up. Without one (the default) no code passes and
// the dashboard stays closed. The code is never logged or shown.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tamsel::AgeGates {

class AccessCodeAgeGate {
public:
    static constexpr std::string_view EnvironmentVariable = "RALLUX_ACCESS_CODE";
    static constexpr std::size_t Length = 5;

    AccessCodeAgeGate() = delete;

    /// The configured code; empty when none is set or the setting is not
    /// five digits (logged without its value).
    static const std::string& AccessCode();
    /// Replaces the configured code (an invalid one counts as none).
    static void SetAccessCode(std::string_view code);
    /// Back to the environment's setting, read again at the next use.
    static void ResetAccessCode();
    /// True when a code is configured and the input equals it; the time taken
    /// does not depend on where they differ.
    static bool Matches(std::string_view input);

    /// Opens the access-code gate over the screen (whatever type the
    /// configuration asks for); `onSuccess` runs once it is passed. Failing
    /// or closing it calls nothing. False when the flow did not open it.
    static bool Show(std::function<void()> onSuccess);
};

}  // namespace Tamsel::AgeGates
