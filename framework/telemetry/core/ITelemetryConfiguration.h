// What the telemetry facade reads of its remote configuration ("Telemetry").
// The configuration object itself belongs to the configuration system, above
// this package; the start-up library makes it (ITelemetryStartup).
#pragma once

#include <string>
#include <vector>

namespace Tamsel::Analytics {

class ITelemetryConfiguration {
public:
    virtual ~ITelemetryConfiguration() = default;
    virtual bool IsConsoleEnabled() const = 0;
    virtual bool IsEventNameCollectionEnabled() const = 0;
    virtual const std::string& AppNameLocalizationKey() const = 0;
    virtual const std::string& EmailRecipient() const = 0;
    /// Seconds.
    virtual int TimerCutoff() const = 0;
    /// The package ids whose versions are reported, in order.
    virtual const std::vector<std::string>& PackagesUserProperties() const = 0;
};

}  // namespace Tamsel::Analytics
