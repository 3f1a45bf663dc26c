// The scene service that swaps grid objects for their replacements.
// Stand-in: the rules that replace grid objects.
// It is only what the stage relies on so far: a service every playable scene
// sets up and tears down.
#pragma once

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class GridObjectReplacementHandler : public IRacingService {
public:
    GridObjectReplacementHandler() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridObjectReplacementHandler;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::GridObjectReplacementHandler;
    }
    void Initialize() override {}
    void CleanUp() override {}
};

}  // namespace Tamsel::Racing
