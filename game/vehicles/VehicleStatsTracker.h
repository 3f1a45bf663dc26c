// The app-wide service that follows the cars' race statistics.
// Stand-in: the cars' race statistics themselves.
// It is only what the game relies on so far: it is created and initialised
// with the other app-wide racing services.
#pragma once

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class VehicleStatsTracker : public IRacingService {
public:
    VehicleStatsTracker() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::VehicleStatsTracker;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::VehicleStatsTracker; }
    /// Nothing to set up yet.
    void Initialize() override {}
    void CleanUp() override {}
};

}  // namespace Tamsel::Racing
