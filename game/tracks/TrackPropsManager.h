// The scene service that decorates the race path with props.
// Stand-in: the props themselves, which come with the track pieces.
// It holds what the stage relies on so far: when enabled, a validated race
// refreshes the props (listeners do the refreshing).
#pragma once

#include "engine/Event.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class TrackPropsManager : public IRacingService {
public:
    TrackPropsManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::TrackPropsManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::TrackPropsManager; }
    void Initialize() override {}
    void CleanUp() override { m_OnPropsRefreshed.Clear(); }

    /// When enabled, refreshes the props of the valid race path.
    void OnRaceValidated() {
        if (m_IsEnabled) m_OnPropsRefreshed.Invoke();
    }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool value) { m_IsEnabled = value; }
    /// Raised when the props of the valid race path are refreshed.
    Tamsel::Event<>& OnPropsRefreshed() { return m_OnPropsRefreshed; }

private:
    Tamsel::Event<> m_OnPropsRefreshed;
    bool m_IsEnabled = true;
};

}  // namespace Tamsel::Racing
