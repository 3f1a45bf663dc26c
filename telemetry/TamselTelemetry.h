// The telemetry facade in its smallest form: every event is recorded and
// handed to the registered back ends. Names whose dotted segments are empty
// ("Menu..Open") get "UNKNOWN" in each empty segment.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Analytics {

/// One event as the facade hands it on.
struct TelemetryRecord {
    std::string Name;
    std::map<std::string, std::string> Parameters;
    bool IgnoreWhitelist = false;
};

/// Where events leave the app.
class ITelemetryBackEnd {
public:
    virtual ~ITelemetryBackEnd() = default;
    virtual void LogEvent(const TelemetryRecord& record) = 0;
};

class TamselTelemetry {
public:
    using Parameters = std::map<std::string, std::string>;

    TamselTelemetry() = delete;

    static void LogEvent(std::string_view eventName, std::optional<Parameters> parameters = std::nullopt,
                         bool ignoreWhitelist = false);

    /// "A..B" becomes "A.UNKNOWN.B"; a name without ".." is unchanged.
    static std::string NormalizeName(std::string_view eventName);

    static void AddBackEnd(std::shared_ptr<ITelemetryBackEnd> backEnd);
    static void RemoveBackEnd(const std::shared_ptr<ITelemetryBackEnd>& backEnd);
    /// The events logged so far, oldest first.
    static std::vector<TelemetryRecord> RecordedEvents();
};

}  // namespace Tamsel::Analytics
