/*
 * Moves queued saving events into the telemetry facade and writes the first-launch flag through
 * the save manager.
 */
#include "framework/telemetry/TelemetryService.h"

#include "framework/core/saving/SaveManager.h"
#include "framework/core/saving/SaveManagerTelemetry.h"
#include "framework/telemetry/TamselTelemetry.h"

namespace Tamsel::Analytics::Services {

void TelemetryService::SendQueuedSavingEvents() {
    for (Saving::Analytics::TelemetryEvent& event : Saving::Analytics::SaveManagerTelemetry::DequeueAll()) {
        TamselTelemetry::LogEvent(event.Name, std::move(event.Parameters), event.IsWhitelistIgnored);
    }
}

void TelemetryService::LogInitEvents() {
    auto& queued = Saving::Analytics::SaveManagerTelemetry::EventQueued();
    const Tamsel::Delegate<void()> handler(&TelemetryService::SendQueuedSavingEvents);
    // Removing the handler first keeps repeated calls from subscribing it twice. The direct call
    // below then hands over whatever was queued before the subscription.
    queued.Remove(handler);
    queued.Add(handler);
    SendQueuedSavingEvents();
}

void TelemetryService::Initialize(std::string_view saveManagerKey) {
    if (Saving::SaveManager::IsInstanceNull()) return;
    Saving::SaveManager& manager = *Saving::SaveManager::Instance();
    if (!manager.IsFirstLaunch()) return;
    // An absent key is saved as true; a later call that finds the key saves false.
    manager.Save(saveManagerKey, !manager.ContainsKey(saveManagerKey));
}

}  // namespace Tamsel::Analytics::Services
