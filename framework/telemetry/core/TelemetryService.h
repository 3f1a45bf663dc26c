// The contract of every telemetry back end, with what they share: the
// enabled flag, the early queue of events that arrive before the back end
// can send (at most 21, kept until its first LogInitEvents, then gone for
// good), and the name-list test of whitelists and blacklists. Initialize
// gives the back end PLATFORM and APP_VERSION and keeps the save manager's
// "FirstLaunch" (true on the first start only).
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/telemetry/core/EventParameters.h"

namespace Tamsel::Analytics::Services {

class TelemetryService {
public:
    static constexpr std::size_t MAX_QUEUED_EVENTS = 21;
    static constexpr std::string_view FirstLaunchKey = "FirstLaunch";
    static constexpr std::string_view Platform = "Google";

    struct SQueuedEvent {
        std::string EventName;
        EventParameters Parameters;
    };

    bool Enabled = true;
    bool DebugEnabled = false;
    bool IsInitialized = false;
    bool LoggingEnabled = false;
    std::string SaveManagerKey;

    TelemetryService() = default;
    TelemetryService(const TelemetryService&) = delete;
    TelemetryService& operator=(const TelemetryService&) = delete;
    virtual ~TelemetryService() = default;

    bool IsEnabled() const { return Enabled; }
    void SetIsEnabled(bool value) { SetEnabled(value); }

    /// The back end's short name.
    virtual std::string Name() const = 0;
    virtual void Initialize(std::string_view saveManagerKey);
    /// Keeps the event while the early queue exists and holds fewer than 21.
    virtual void QueueEvent(std::string_view eventName, const EventParameters& parameters);
    /// Sends the early queue (enabled and passing CanLogEvent, else dropped),
    /// drops the queue for good, then empties the saving telemetry's queue
    /// into the facade, now and whenever it announces an event.
    virtual void LogInitEvents();
    virtual bool CanQueueEvents() const = 0;
    virtual void EndTimedEvent(std::string_view eventName, const EventParameters& parameters) = 0;
    virtual void RemoveUserProperty(std::string_view key) = 0;
    /// None stands for a null value.
    virtual void SetUserProperty(std::string_view key, const std::optional<std::string>& value) = 0;
    virtual void AddUserProperty(std::string_view key, const EventParameters& parameters) = 0;
    virtual void AppendUserProperty(std::string_view key, const EventParameters& parameters) = 0;
    virtual void StartTimedEvent(std::string_view eventName, const EventParameters& parameters) = 0;
    /// Sends the properties received through SetUserProperty to the outside service.
    virtual void UpdateUserProperties() = 0;
    virtual bool CanLogEvent(std::string_view eventName) const = 0;
    virtual void LogEvent(std::string_view eventName, const EventParameters& parameters) = 0;
    virtual void SetEnabled(bool isEnabled) { Enabled = isEnabled; }

    /// False for an empty list, else whether it holds the name (exact match).
    bool IsEventListed(std::string_view eventName, const std::vector<std::string>& eventList) const;
    /// The early queue; none after the first LogInitEvents.
    const std::optional<std::deque<SQueuedEvent>>& QueuedEvents() const { return m_QueuedEvents; }

    /// Takes every queued saving telemetry event and logs it through the
    /// facade with its name, parameters and whitelist flag.
    static void FlushSavingTelemetry();

private:
    std::optional<std::deque<SQueuedEvent>> m_QueuedEvents{std::in_place};
};

}  // namespace Tamsel::Analytics::Services
