#include "framework/telemetry/core/RecordingEventHandler.h"

#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Analytics {

namespace {

template <typename Record>
void Keep(std::deque<Record>& records, Record record, std::size_t capacity) {
    if (capacity == 0) return;
    while (records.size() >= capacity) records.pop_front();
    records.push_back(std::move(record));
}

}  // namespace

std::shared_ptr<RecordingEventHandler> RecordingEventHandler::Install(std::size_t capacity) {
    auto recorder = std::make_shared<RecordingEventHandler>(capacity);
    TamselTelemetry::AddEventHandler(recorder);
    TamselTelemetry::AddTimedEventHandler(recorder);
    return recorder;
}

void RecordingEventHandler::OnEventLogged(const std::string& name, const EventParameters& parameters,
                                          bool isWhitelisted) {
    Keep(m_Events, TelemetryRecord{name, parameters, isWhitelisted}, m_Capacity);
}

void RecordingEventHandler::OnTimedEventEnded(const std::string& name, const EventParameters& parameters,
                                              bool isWhitelisted) {
    Keep(m_TimedEvents, TimedEventRecord{name, false, parameters, isWhitelisted}, m_Capacity);
}

void RecordingEventHandler::OnTimedEventStarted(const std::string& name, const EventParameters& parameters,
                                                bool isWhitelisted) {
    Keep(m_TimedEvents, TimedEventRecord{name, true, parameters, isWhitelisted}, m_Capacity);
}

std::vector<TelemetryRecord> RecordingEventHandler::EventsNamed(const std::string& name) const {
    std::vector<TelemetryRecord> named;
    for (const TelemetryRecord& record : m_Events)
        if (record.Name == name) named.push_back(record);
    return named;
}

void RecordingEventHandler::Clear() {
    m_Events.clear();
    m_TimedEvents.clear();
}

}  // namespace Tamsel::Analytics
