// The local listeners of the telemetry facade (debug displays, recorders):
// told after the back ends of every event, timed event, name read back from
// the event-name file and user-property change. They always hear
// isWhitelisted true.
#pragma once

#include <string>
#include <string_view>

#include "framework/telemetry/core/EventParameters.h"

namespace Tamsel::Analytics {

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void OnEventLogged(const std::string& name, const EventParameters& parameters, bool isWhitelisted) = 0;
};

class ISavedEventHandler {
public:
    virtual ~ISavedEventHandler() = default;
    /// Parameters are null for names read from the event-name file.
    virtual void OnEventLoaded(const std::string& name, const EventParameters* parameters, bool isWhitelisted) = 0;
};

class ITimedEventHandler {
public:
    virtual ~ITimedEventHandler() = default;
    virtual void OnTimedEventEnded(const std::string& name, const EventParameters& parameters, bool isWhitelisted) = 0;
    virtual void OnTimedEventStarted(const std::string& name, const EventParameters& parameters,
                                     bool isWhitelisted) = 0;
};

class IUserPropertyHandler {
public:
    virtual ~IUserPropertyHandler() = default;
    virtual void OnUserPropertyUpdated(const std::string& name, const std::string& value) = 0;
    virtual void OnUserPropertyUpdated(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace Tamsel::Analytics
