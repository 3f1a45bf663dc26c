// The scene service that watches collisions between the cars and the track.
// Stand-in: the handling of collisions between the cars and the track.
// It is only what the stage relies on so far: a service every playable scene
// sets up and tears down.
#pragma once

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class CollisionManager : public IRacingService {
public:
    CollisionManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::CollisionManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::CollisionManager; }
    void Initialize() override {}
    void CleanUp() override {}
};

}  // namespace Tamsel::Racing
