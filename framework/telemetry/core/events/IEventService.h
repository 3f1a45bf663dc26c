// The typed-event service, registered in CoreServices by the facade: at most
// one pending instance per event class, so that code in different places
// can add properties to the same event and log it once.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "framework/telemetry/core/events/Event.h"

namespace Tamsel::Analytics::Services {

class IEventService {
public:
    using Factory = std::function<std::shared_ptr<Events::IEvent>()>;

    virtual ~IEventService() = default;

    /// The pending instance of T, made (and created) when there is none.
    template <typename T>
    std::shared_ptr<T> Create() {
        return std::static_pointer_cast<T>(GetOrCreate(typeid(T), [] { return std::make_shared<T>(); }));
    }
    template <typename T>
    std::shared_ptr<T> Get() {
        return Create<T>();
    }
    /// Builds, logs and discards the pending instance of T; nothing without one.
    template <typename T>
    void LogEvent() {
        LogEvent(std::type_index(typeid(T)));
    }
    /// Logs the pending instance of T when its delay ends, with the
    /// properties it holds then; nothing without one.
    template <typename T>
    void LogEventWithDelay(float duration) {
        LogEventWithDelay(std::type_index(typeid(T)), duration);
    }

    virtual std::shared_ptr<Events::IEvent> GetOrCreate(std::type_index type, const Factory& factory) = 0;
    virtual void LogEvent(std::type_index type) = 0;
    virtual void LogEventWithDelay(std::type_index type, float duration) = 0;
};

}  // namespace Tamsel::Analytics::Services
