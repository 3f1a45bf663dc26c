// The game's app-wide telemetry service.
// Stand-in: the long-lived telemetry trackers it drives.
// A component on its own persistent scene node ("TelemetryService"), it
// holds what the rest of the game relies on so far: once per frame, after
// the frame's updates, it sends the pending custom user properties in one
// batch.
#pragma once

#include "game/framework/services/SerializedRacingService.h"

namespace Tamsel::Racing {

class RacingTelemetryService : public SerializedRacingService {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::Telemetry;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::Telemetry; }

    /// True from Initialize to CleanUp.
    bool IsInitialized() const { return m_IsInitialized; }
    void Initialize() override { m_IsInitialized = true; }
    void CleanUp() override { m_IsInitialized = false; }

protected:
    /// Sends the properties changed during this frame.
    void LateUpdate() override;

private:
    bool m_IsInitialized = false;
};

}  // namespace Tamsel::Racing
