/*
 * Shared start-up and early-event handling for the back ends. Initialize sets the identity
 * properties and the save key, QueueEvent holds events back, and LogInitEvents later replays them
 * through the derived class's CanLogEvent and LogEvent. Saving telemetry takes another path, from
 * its own queue to the TamselTelemetry facade.
 */
#include "framework/telemetry/core/TelemetryService.h"

#include <algorithm>

#include "engine/Application.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/saving/SaveManagerTelemetry.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Analytics::Services {

void TelemetryService::Initialize(std::string_view saveManagerKey) {
    SetUserProperty("PLATFORM", std::string(Platform));
    SetUserProperty("APP_VERSION", Engine::Application::version());
    // A repeated call keeps the first key but still sets both properties and applies the enabled
    // flag again.
    if (!IsInitialized) {
        SaveManagerKey = std::string(saveManagerKey) + Name();
        IsInitialized = true;
    }
    // SetEnabled is virtual, so passing the flag its own value lets an override act on it.
    SetEnabled(Enabled);
    if (Saving::SaveManager::IsInstanceNull()) return;
    Saving::SaveManager& manager = *Saving::SaveManager::Instance();
    if (!manager.IsFirstLaunch()) return;
    manager.Save(FirstLaunchKey, !manager.ContainsKey(FirstLaunchKey));
}

void TelemetryService::QueueEvent(std::string_view eventName, const EventParameters& parameters) {
    // With 21 events held, the 22nd is dropped and the older ones stay.
    if (!m_QueuedEvents || m_QueuedEvents->size() >= MAX_QUEUED_EVENTS) return;
    m_QueuedEvents->push_back(SQueuedEvent{std::string(eventName), parameters});
}

void TelemetryService::LogInitEvents() {
    auto& queued = Saving::Analytics::SaveManagerTelemetry::EventQueued();
    const Tamsel::Delegate<void()> handler(&TelemetryService::FlushSavingTelemetry);
    queued.Remove(handler);
    queued.Add(handler);
    if (m_QueuedEvents) {
        std::deque<SQueuedEvent> events = std::move(*m_QueuedEvents);
        // The replay walks a local deque with the member already gone, so this QueueEvent keeps
        // nothing if LogEvent calls it.
        m_QueuedEvents.reset();
        for (const SQueuedEvent& event : events) {
            // Checked per event, so a back end disabled partway through sends no more.
            if (IsEnabled() && CanLogEvent(event.EventName)) LogEvent(event.EventName, event.Parameters);
        }
    }
    FlushSavingTelemetry();
}

bool TelemetryService::IsEventListed(std::string_view eventName, const std::vector<std::string>& eventList) const {
    if (eventList.empty()) return false;
    return std::find(eventList.begin(), eventList.end(), eventName) != eventList.end();
}

void TelemetryService::FlushSavingTelemetry() {
    for (const Saving::Analytics::TelemetryEvent& event : Saving::Analytics::SaveManagerTelemetry::DequeueAll()) {
        TamselTelemetry::LogEvent(event.Name, EventParameters(event.Parameters), event.IsWhitelistIgnored);
    }
}

}  // namespace Tamsel::Analytics::Services
