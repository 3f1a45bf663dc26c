// The one typed-event service: the pending instances by event class, shared
// by the whole app run.
#pragma once

#include "framework/telemetry/core/events/IEventService.h"

namespace Tamsel::Analytics::Services {

class EventService : public IEventService {
public:
    using IEventService::LogEvent;
    using IEventService::LogEventWithDelay;

    std::shared_ptr<Events::IEvent> GetOrCreate(std::type_index type, const Factory& factory) override;
    void LogEvent(std::type_index type) override;
    void LogEventWithDelay(std::type_index type, float duration) override;

    /// Whether an instance of the class is pending.
    static bool IsPending(std::type_index type);
};

}  // namespace Tamsel::Analytics::Services
