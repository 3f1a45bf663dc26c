// The game's app-wide telemetry service. A component on its own persistent
// scene node ("TelemetryService"), it owns the long-lived trackers (FTUX,
// garage, reward, challenge, race, in that order), drives them every frame
// with the scaled frame time and sends the pending custom user properties in
// one batch after the frame's updates. It also keeps two values one screen
// records and a later screen reports: where the builder was entered from
// and how car selection was left. Screens reach the trackers through
// RacingServices and GetTelemetryTracker<T>() and check for null: the
// service may not exist yet (or at all, in a test).
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/telemetry/BuilderModeTelemetry.h"
#include "game/telemetry/CarSelectTelemetry.h"
#include "game/telemetry/TelemetryTracker.h"

namespace Tamsel::Racing {

class RacingTelemetryService : public SerializedRacingService {
public:
    using BuilderEntryPoint = Events::BuilderModeTelemetry::BuilderEntryPoint;
    using CarSelectExitReason = Events::CarSelectTelemetry::CarSelectExitReason;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::Telemetry;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::Telemetry; }

    /// True from Initialize to CleanUp.
    bool IsInitialized() const { return m_IsInitialized; }
    /// Creates the trackers and initialises them in order.
    void Initialize() override;
    /// Cleans the trackers up in order and forgets them (the components stay).
    void CleanUp() override;

    /// Empties the list, then adds one tracker of each kind to the node, in order.
    void CreateTelemetryTrackers();
    void InitializeTrackers();
    void CleanUpTrackers();
    void UpdateTrackers(float deltaTime);

    /// The trackers, in creation order.
    std::vector<TelemetryTracker*> TelemetryTrackers() const;
    /// The first tracker that is a T, or null.
    template <typename T>
    T* GetTelemetryTracker() const {
        for (const auto& tracker : m_TelemetryTrackers)
            if (auto* found = dynamic_cast<T*>(tracker.get())) return found;
        return nullptr;
    }

    /// The saved steering control of a player mode: "finger_steering" (the default) or "edge_tap".
    static std::string GetCurrentControl(eRaceControlsPlayerMode playerMode);

    BuilderEntryPoint GetBuilderEntryPoint() const { return m_BuilderEntryPoint; }
    void SetBuilderEntryPoint(BuilderEntryPoint entryPoint) { m_BuilderEntryPoint = entryPoint; }
    CarSelectExitReason GetCarSelectExitReason() const { return m_CarSelectExitReason; }
    void SetCarSelectExitReason(CarSelectExitReason reason) { m_CarSelectExitReason = reason; }

protected:
    /// Drives the trackers with the scaled frame time.
    void Update() override;
    /// Sends the properties changed during this frame.
    void LateUpdate() override;
    /// The last changes of a run are sent before the application goes away.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<TelemetryTracker>> m_TelemetryTrackers;
    BuilderEntryPoint m_BuilderEntryPoint = BuilderEntryPoint::MAIN_MENU;
    CarSelectExitReason m_CarSelectExitReason = CarSelectExitReason::RETURN;
    bool m_IsInitialized = false;
};

/// The running service's tracker of kind T (through RacingServices), or
/// null when there is no service or no such tracker.
template <typename T>
T* FindTelemetryTracker() {
    auto* service = RacingServices::Get<RacingTelemetryService>();
    return service != nullptr ? service->GetTelemetryTracker<T>() : nullptr;
}

}  // namespace Tamsel::Racing
