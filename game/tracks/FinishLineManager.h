// The scene service that places the finish line.
// Stand-in: the finish-line object itself.
// It holds what the stage relies on so far: on request it re-validates the
// race when asked, then removes the finish line when the race is invalid or
// the track loops and places it on the race path's last piece otherwise.
#pragma once

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class FinishLineManager : public IRacingService {
public:
    FinishLineManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::FinishLineManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::FinishLineManager; }
    void Initialize() override {}
    void CleanUp() override { m_HasFinishLine = false; }

    /// When enabled: optionally re-validates the race, then removes or places
    /// the finish line by the race configuration.
    void TryPlaceFinishLineAccordingToRaceConfiguration(bool revalidate);

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool value) { m_IsEnabled = value; }
    /// Whether a finish line is placed.
    bool HasFinishLine() const { return m_HasFinishLine; }

private:
    bool m_IsEnabled = true;
    bool m_HasFinishLine = false;
};

}  // namespace Tamsel::Racing
