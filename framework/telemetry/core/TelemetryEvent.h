// One event as callers fill it: a name, whether it is unique (it replaces
// the events a telemetry context has collected so far) and its string
// parameters, whose keys ignore letter case. Unrelated to the saving
// telemetry's record of the same name.
#pragma once

#include <string>
#include <string_view>

#include "framework/telemetry/core/EventParameters.h"

namespace Tamsel::Analytics {

class TelemetryEvent {
public:
    explicit TelemetryEvent(std::string eventName, bool isUniqueEvent = false)
        : m_EventName(std::move(eventName)), m_IsUniqueEvent(isUniqueEvent) {}

    const std::string& EventName() const { return m_EventName; }
    bool IsUniqueEvent() const { return m_IsUniqueEvent; }
    const EventParameters& GetParameters() const { return m_Parameters; }

    /// Sets or replaces the value under the key.
    void AddParameter(std::string_view key, std::string value) { m_Parameters.Set(key, std::move(value)); }
    void RemoveParameter(std::string_view key) { m_Parameters.erase(key); }
    void ClearParameters() { m_Parameters.clear(); }

private:
    std::string m_EventName;
    bool m_IsUniqueEvent;
    EventParameters m_Parameters;
};

}  // namespace Tamsel::Analytics
