/*
 * Holds one event's record and its optional delay timer, whose completion is passed on as
 * DelayComplete.
 */
#include "framework/telemetry/core/events/Event.h"

#include "framework/core/Exceptions.h"
#include "framework/core/timing/AutoTimer.h"

namespace Tamsel::Analytics::Events {

// Defined here because the unique_ptr member needs AutoTimer as a complete type, and the header
// only declares it.
Event::Event() = default;

// Inside a destructor this runs this class's Dispose, not a derived override.
Event::~Event() { Dispose(); }

void Event::Create() {
    const std::string name = EventName();
    if (name.empty()) throw InvalidOperationException("EventName cannot be null or empty");
    if (!_event) _event.emplace(name);
}

void Event::AddProperty(std::string_view key, std::string value) {
    if (_event) _event->AddParameter(key, std::move(value));
}

void Event::DelayBy(float duration) {
    // A new delay replaces the running one, so the old timer must no longer raise DelayComplete.
    if (_timer) _timer->Completed().Remove({this, &Event::OnTimerCompleted});
    _timer = std::make_unique<Timing::AutoTimer>(duration, false);
    _timer->Completed().Remove({this, &Event::OnTimerCompleted});
    _timer->Completed().Add({this, &Event::OnTimerCompleted});
    _timer->Start();
}

void Event::OnTimerCompleted(Timing::ITimer&) { m_DelayComplete.Invoke(); }

void Event::Dispose() {
    if (_timer) {
        _timer->Completed().Remove({this, &Event::OnTimerCompleted});
        _timer->Dispose();
        _timer.reset();
    }
    m_DelayComplete.Clear();
}

}  // namespace Tamsel::Analytics::Events
