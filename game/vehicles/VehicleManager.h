// The scene service that owns the scene's cars.
// Stand-in: spawning and driving the cars.
// It is only what the stage relies on so far: a service every playable scene
// sets up and tears down (the puzzle scene's own kind answers under
// VehicleManager).
#pragma once

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class VehicleManager : public IRacingService {
public:
    VehicleManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::VehicleManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::VehicleManager; }
    void Initialize() override {}
    void CleanUp() override {}
};

/// The puzzle scene's car manager.
class PuzzleVehicleManager : public VehicleManager {
public:
    PuzzleVehicleManager() = default;
};

}  // namespace Tamsel::Racing
