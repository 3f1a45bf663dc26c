// The puzzle scene's checker of the player's solution.
// Stand-in: the checks of the player's solution.
// It is only what the stage relies on so far: a service the puzzle scene
// sets up and tears down.
#pragma once

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class PuzzleSolutionManager : public IRacingService {
public:
    PuzzleSolutionManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::PuzzleSolutionManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::PuzzleSolutionManager; }
    void Initialize() override {}
    void CleanUp() override {}
};

}  // namespace Tamsel::Racing
