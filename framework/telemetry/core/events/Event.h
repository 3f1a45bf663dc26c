// The base of the typed events: the record is made by Create (from the
// class's EventName, which must not be empty), properties go into it, and
// DelayBy runs a self-ticking timer that raises DelayComplete.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/telemetry/core/events/IEvent.h"

namespace Tamsel::Timing {
class AutoTimer;
class ITimer;
}  // namespace Tamsel::Timing

namespace Tamsel::Analytics::Events {

class Event : public IEvent {
public:
    Event();
    ~Event() override;

    TelemetryEvent* GetTelemetryEvent() override { return _event ? &*_event : nullptr; }
    /// Throws InvalidOperationException "EventName cannot be null or empty"
    /// for an empty name; a second call keeps the record.
    void Create() override;
    /// Does nothing before Create.
    void AddProperty(std::string_view key, std::string value) override;
    void DelayBy(float duration) override;
    /// Empty here; derived classes add their properties.
    void Build() override {}
    Tamsel::Event<>& DelayComplete() override { return m_DelayComplete; }
    /// Stops and forgets the timer, then every DelayComplete subscriber.
    void Dispose() override;

    /// The fixed name of the event kind.
    virtual std::string EventName() const = 0;

private:
    void OnTimerCompleted(Timing::ITimer& timer);

    Tamsel::Event<> m_DelayComplete;
    std::unique_ptr<Timing::AutoTimer> _timer;
    std::optional<TelemetryEvent> _event;
};

}  // namespace Tamsel::Analytics::Events
