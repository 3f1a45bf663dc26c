// A typed telemetry event: one class per event kind, whose Build adds its
// properties before it is logged. Callers in different places may add
// properties to the same pending instance (IEventService).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/telemetry/core/TelemetryEvent.h"

namespace Tamsel::Analytics::Events {

class IEvent {
public:
    virtual ~IEvent() = default;
    /// The record; null before Create.
    virtual TelemetryEvent* GetTelemetryEvent() = 0;
    virtual void Create() = 0;
    virtual void AddProperty(std::string_view key, std::string value) = 0;
    /// Raises DelayComplete after `duration` seconds of scaled time.
    virtual void DelayBy(float duration) = 0;
    virtual void Build() = 0;
    virtual Tamsel::Event<>& DelayComplete() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tamsel::Analytics::Events
