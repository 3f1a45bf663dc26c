// The scene service that takes the track's thumbnails.
// Stand-in: taking the track's thumbnails.
// It is only what the stage relies on so far: a service every playable scene
// sets up and tears down.
#pragma once

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class StageScreenshotHandler : public IRacingService {
public:
    StageScreenshotHandler() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::StageScreenshotHandler;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::StageScreenshotHandler; }
    void Initialize() override {}
    void CleanUp() override {}
};

}  // namespace Tamsel::Racing
