// The A/B-test configuration of the telemetry package, as far as the launch
// telemetry uses it: two flags, kept for the whole run.
#pragma once

namespace Tamsel::Analytics {

class ABTest {
public:
    /// The one configuration object.
    static ABTest& Instance();

    /// Set once the launch telemetry has run.
    bool LaunchTelemetryWasTriggered = false;
    /// Whether the launch must also report "ABTest_DetailsUpdated".
    bool DetailsUpdatedEventRequired = false;
};

}  // namespace Tamsel::Analytics
