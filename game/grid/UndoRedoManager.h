// The free-play builder's undo and redo history.
// Stand-in: the undo and redo history itself.
// It is only what the stage relies on so far: a service the free-play
// builder scene sets up and tears down.
#pragma once

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class UndoRedoManager : public IRacingService {
public:
    UndoRedoManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::UndoRedoManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::UndoRedoManager; }
    void Initialize() override {}
    void CleanUp() override {}
};

}  // namespace Tamsel::Racing
