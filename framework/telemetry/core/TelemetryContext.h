// A named telemetry context (a screen): it collects events while it is open
// and logs them when the facade ends it. A unique event replaces the events
// collected before it.
#pragma once

#include <string>
#include <vector>

#include "framework/telemetry/core/TelemetryEvent.h"

namespace Tamsel::Analytics {

class TelemetryContext {
public:
    explicit TelemetryContext(std::string contextName, bool trackTelemetry = true)
        : m_ContextName(std::move(contextName)), m_TrackTelemetry(trackTelemetry) {}

    const std::string& ContextName() const { return m_ContextName; }
    bool TrackTelemetry() const { return m_TrackTelemetry; }

    /// Appends the event; a unique event first empties the list.
    void AddEvent(TelemetryEvent telemetryEvent) {
        if (telemetryEvent.IsUniqueEvent() && !m_Events.empty()) m_Events.clear();
        m_Events.push_back(std::move(telemetryEvent));
    }
    void ClearEvents() { m_Events.clear(); }
    /// Logs every collected event in order through the facade (not ignoring
    /// the whitelist); the list is kept.
    void LogEvents() const;
    const std::vector<TelemetryEvent>& Events() const { return m_Events; }

private:
    std::string m_ContextName;
    bool m_TrackTelemetry;
    std::vector<TelemetryEvent> m_Events;
};

}  // namespace Tamsel::Analytics
