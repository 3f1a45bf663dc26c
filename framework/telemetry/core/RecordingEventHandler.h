// A local handler that keeps the latest events and timed events the facade
// reports, at most `capacity` of each (the oldest go first). Tests and the
// debug console register one; nothing else records events.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/telemetry/core/ITelemetryHandlers.h"

namespace Tamsel::Analytics {

/// One event as the handlers heard it.
struct TelemetryRecord {
    std::string Name;
    EventParameters Parameters;
    bool IsWhitelisted = true;
};

/// One start or end of a timed event.
struct TimedEventRecord {
    std::string Name;
    bool Started = true;  // false for the end
    EventParameters Parameters;
    bool IsWhitelisted = true;
};

class RecordingEventHandler final : public IEventHandler, public ITimedEventHandler {
public:
    static constexpr std::size_t DefaultCapacity = 512;

    explicit RecordingEventHandler(std::size_t capacity = DefaultCapacity) : m_Capacity(capacity) {}

    /// A new recorder registered with the facade for events and timed events.
    static std::shared_ptr<RecordingEventHandler> Install(std::size_t capacity = DefaultCapacity);

    void OnEventLogged(const std::string& name, const EventParameters& parameters, bool isWhitelisted) override;
    void OnTimedEventEnded(const std::string& name, const EventParameters& parameters, bool isWhitelisted) override;
    void OnTimedEventStarted(const std::string& name, const EventParameters& parameters, bool isWhitelisted) override;

    /// The kept events, oldest first.
    std::vector<TelemetryRecord> Events() const { return {m_Events.begin(), m_Events.end()}; }
    std::vector<TimedEventRecord> TimedEvents() const { return {m_TimedEvents.begin(), m_TimedEvents.end()}; }
    /// The kept events with that name, oldest first.
    std::vector<TelemetryRecord> EventsNamed(const std::string& name) const;
    std::size_t Capacity() const { return m_Capacity; }
    void Clear();

private:
    std::size_t m_Capacity;
    std::deque<TelemetryRecord> m_Events;
    std::deque<TimedEventRecord> m_TimedEvents;
};

}  // namespace Tamsel::Analytics
