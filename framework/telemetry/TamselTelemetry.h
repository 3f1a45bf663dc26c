// The telemetry facade in its smallest form: every event, timed event and
// context is recorded and handed to the registered back ends. Names whose
// dotted segments are empty ("Menu..Open") get "UNKNOWN" in each empty
// segment.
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

/// One start or end of a timed event.
struct TimedEventRecord {
    std::string Name;
    bool Started = true;  // false for the end
    std::map<std::string, std::string> Parameters;
    bool IgnoreWhitelist = false;
};

/// Where events leave the app.
class ITelemetryBackEnd {
public:
    virtual ~ITelemetryBackEnd() = default;
    virtual void LogEvent(const TelemetryRecord& record) = 0;
    virtual void StartTimedEvent(const TimedEventRecord& /*record*/) {}
    virtual void EndTimedEvent(const TimedEventRecord& /*record*/) {}
    /// The whole set of user properties, each time one of them changes.
    virtual void SetUserProperties(const std::map<std::string, std::string>& /*properties*/) {}
};

/// Told about every timed event after the back ends.
class ITimedEventHandler {
public:
    virtual ~ITimedEventHandler() = default;
    virtual void OnTimedEventStarted(const TimedEventRecord& record) = 0;
    virtual void OnTimedEventEnded(const TimedEventRecord& record) = 0;
};

/// A named context (a screen) that collects events until it is ended.
class TelemetryContext {
public:
    explicit TelemetryContext(std::string contextName, bool trackTelemetry = true)
        : m_ContextName(std::move(contextName)), m_TrackTelemetry(trackTelemetry) {}

    const std::string& ContextName() const { return m_ContextName; }
    bool TrackTelemetry() const { return m_TrackTelemetry; }

    /// Keeps an event until the context ends.
    void AddEvent(TelemetryRecord record) { m_Events.push_back(std::move(record)); }
    const std::vector<TelemetryRecord>& Events() const { return m_Events; }

private:
    std::string m_ContextName;
    bool m_TrackTelemetry;
    std::vector<TelemetryRecord> m_Events;
};

class TamselTelemetry {
public:
    using Parameters = std::map<std::string, std::string>;

    TamselTelemetry() = delete;

    static void LogEvent(std::string_view eventName, std::optional<Parameters> parameters = std::nullopt,
                         bool ignoreWhitelist = false);
    /// Starts a timed event on the back ends, then tells the handlers.
    static void StartTimedEvent(std::string_view eventName, std::optional<Parameters> parameters = std::nullopt,
                                bool ignoreWhitelist = false);
    /// Ends a timed event on the back ends, then tells the handlers.
    static void EndTimedEvent(std::string_view eventName, std::optional<Parameters> parameters = std::nullopt,
                              bool ignoreWhitelist = false);

    /// Pushes the context onto the context stack (null is ignored).
    static void StartContext(std::shared_ptr<TelemetryContext> context);
    /// Logs every event the top context collected and pops it; nothing when
    /// the stack is empty.
    static void EndContext();
    /// The top context, or null.
    static std::shared_ptr<TelemetryContext> CurrentContext();
    /// The top context; with an empty stack it logs the error "There is no
    /// context on the stack" and gives null.
    static std::shared_ptr<TelemetryContext> GetCurrentContext();
    static std::size_t ContextCount();

    /// "A..B" becomes "A.UNKNOWN.B"; a name without ".." is unchanged.
    static std::string NormalizeName(std::string_view eventName);

    static void AddBackEnd(std::shared_ptr<ITelemetryBackEnd> backEnd);
    static void RemoveBackEnd(const std::shared_ptr<ITelemetryBackEnd>& backEnd);
    static void AddTimedEventHandler(std::shared_ptr<ITimedEventHandler> handler);
    static void RemoveTimedEventHandler(const std::shared_ptr<ITimedEventHandler>& handler);
    /// The back ends, in the order they were added.
    static std::vector<std::shared_ptr<ITelemetryBackEnd>> BackEnds();

    /// The events logged so far, oldest first.
    static std::vector<TelemetryRecord> RecordedEvents();
    /// The timed-event starts and ends so far, oldest first.
    static std::vector<TimedEventRecord> RecordedTimedEvents();
};

}  // namespace Tamsel::Analytics
