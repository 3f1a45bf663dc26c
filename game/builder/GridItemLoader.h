// The builder's loader of grid items, in the part the stage relies on so
// far: the main stage through which it initialises the grid objects it
// instantiates. A stage registers itself when it initialises and clears the
// registration at its clean-up, only while it is still the main stage.
#pragma once

#include "engine/Object.h"

namespace Tamsel::Racing {

class Stage;

class GridItemLoader {
public:
    GridItemLoader() = delete;

    /// The registered main stage, or null (also once it was destroyed).
    static Stage* MainStage();
    static void RegisterAsMainStage(Stage* stage);
    /// Clears the main stage only when it is that stage.
    static void UnRegisterAsMainStage(Stage* stage);
};

}  // namespace Tamsel::Racing
