// The endless runner's mode context: its presence marks an endless-runner scene.
// Stand-in: the endless runner's states, lanes, tile generator and score (only the context the road pieces tell apart).
#pragma once

#include "game/framework/stage/GameSceneContext.h"

namespace Tamsel::Racing {

class EndlessRunnerContext : public GameSceneContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::EndlessRunnerModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::EndlessRunnerModeContext;
    }
};

}  // namespace Tamsel::Racing
