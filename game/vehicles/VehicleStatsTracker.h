// The app-wide racing service kept for the cars' race statistics. It is
// created, registered and initialised with the other app-wide racing
// services; its set-up and clean-up have nothing to do.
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
    void Initialize() override {}
    void CleanUp() override {}
};

}  // namespace Tamsel::Racing
