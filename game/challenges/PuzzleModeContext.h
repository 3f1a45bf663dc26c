// The puzzle scene's mode context: its presence marks a puzzle scene.
// Stand-in: the puzzle mode's states, its car placement and its finish (only the context the road queries tell apart).
#pragma once

#include "game/framework/stage/GameSceneContext.h"

namespace Tamsel::Racing {

class PuzzleModeContext : public GameSceneContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::PuzzleModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::PuzzleModeContext; }
};

}  // namespace Tamsel::Racing
