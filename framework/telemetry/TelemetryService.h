// The telemetry service's duties toward the save manager: it empties the
// saving telemetry queue into the facade when it starts (and whenever the
// queue announces an event), and it is the only writer of "FirstLaunch".
#pragma once

#include <string_view>

namespace Tamsel::Analytics::Services {

class TelemetryService {
public:
    TelemetryService() = delete;

    /// Subscribes to the saving queue's announcement (once), then hands
    /// every queued saving event to the facade.
    static void LogInitEvents();
    /// While the save manager exists and reports a first launch: saves the
    /// bool under the key, true when the key did not exist yet, else false.
    static void Initialize(std::string_view saveManagerKey = "FirstLaunch");

private:
    static void SendQueuedSavingEvents();
};

}  // namespace Tamsel::Analytics::Services
