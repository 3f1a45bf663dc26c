// The scene service that decides the grid's size.
// Stand-in: the grid size computation.
// It holds only what the stage relies on so far: whether the size comes from
// the track data's override instead of the scene's default.
#pragma once

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class GridDataManager : public IRacingService {
public:
    GridDataManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridSizeDataManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::GridSizeDataManager; }
    void Initialize() override {}
    void CleanUp() override {}

    bool m_UseOverrideGridSize = false;  // the grid size comes from the track data's override
};

}  // namespace Tamsel::Racing
