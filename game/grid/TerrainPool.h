// The scene service that pools the terrain pieces under the track.
// Stand-in: the pooling of the terrain pieces.
// It is only what the stage relies on so far: a service every playable scene
// sets up and tears down.
#pragma once

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class TerrainPool : public IRacingService {
public:
    TerrainPool() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::TerrainPool;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::TerrainPool; }
    void Initialize() override {}
    void CleanUp() override {}
};

}  // namespace Tamsel::Racing
