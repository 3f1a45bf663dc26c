// The scene's handler of grid input and edits (a component service).
// Stand-in: the input handling and the edits.
// It is only what the stage relies on so far: a service set up and torn down
// with the scene.
#pragma once

#include "engine/content/FieldTable.h"
#include "game/framework/services/SerializedRacingService.h"

namespace Tamsel::Racing {

class GridHandler : public SerializedRacingService {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridHandler;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::GridHandler; }

    static void DescribeFields(Engine::FieldTable<GridHandler>&) {}
};

}  // namespace Tamsel::Racing
