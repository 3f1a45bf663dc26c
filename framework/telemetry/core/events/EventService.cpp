/*
 * Holds at most one pending event per class, from GetOrCreate until LogEvent sends it, at once or
 * after a delay. LogEvent builds, sends, disposes and erases in that order, so the next
 * GetOrCreate starts a new event.
 */
#include "framework/telemetry/core/events/EventService.h"

#include <map>

#include "engine/Application.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Analytics::Services {

namespace {

std::map<std::type_index, std::shared_ptr<Events::IEvent>>& PendingEvents() {
    static std::map<std::type_index, std::shared_ptr<Events::IEvent>> s_Events;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Analytics.Services.EventService", [] {
            // Moved out first, so code run by Dispose finds no pending events.
            auto events = std::move(s_Events);
            s_Events.clear();
            for (auto& [type, event] : events) event->Dispose();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_Events;
}

// The key of the delay subscriptions: one per service and class.
const void* DelayKey(const EventService* service) { return service; }

}  // namespace

std::shared_ptr<Events::IEvent> EventService::GetOrCreate(std::type_index type, const Factory& factory) {
    auto& events = PendingEvents();
    if (auto it = events.find(type); it != events.end()) return it->second;
    std::shared_ptr<Events::IEvent> event = factory();
    // Create can throw, for an empty name for instance, and then nothing is left pending.
    event->Create();
    events[type] = event;
    return event;
}

void EventService::LogEvent(std::type_index type) {
    auto& events = PendingEvents();
    auto it = events.find(type);
    if (it == events.end()) return;
    // This shared pointer keeps the event alive past the erase below.
    const std::shared_ptr<Events::IEvent> event = it->second;
    event->Build();
    if (const TelemetryEvent* record = event->GetTelemetryEvent()) TamselTelemetry::LogEvent(*record, false);
    // For an event built on Events::Event this stops a running delay, so one logged early is not
    // sent again when the time is up.
    event->Dispose();
    PendingEvents().erase(type);
}

void EventService::LogEventWithDelay(std::type_index type, float duration) {
    auto& events = PendingEvents();
    auto it = events.find(type);
    if (it == events.end()) return;
    const std::uintptr_t discriminator = type.hash_code();
    // The callback holds a plain this pointer, so the service must outlive the delay.
    it->second->DelayComplete().Add(Tamsel::Delegate<void()>(
        DelayKey(this), [this, type] { LogEvent(type); }, discriminator));
    it->second->DelayBy(duration);
}

bool EventService::IsPending(std::type_index type) { return PendingEvents().contains(type); }

}  // namespace Tamsel::Analytics::Services
