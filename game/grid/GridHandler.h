// The scene's handler of grid input and edits (a component service), in the
// part the stage relies on so far: a service set up and torn down with the
// scene. Its work comes with the track grid.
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
