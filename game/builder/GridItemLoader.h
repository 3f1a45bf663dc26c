// The builder's loader of grid items.
// Stand-in: loading and instantiating the grid items.
// It holds only what the stage relies on so far: the main stage through
// which it initialises the grid objects it instantiates. A stage registers
// itself when it initialises and clears the registration at its clean-up,
// only while it is still the main stage.
#pragma once

#include "engine/Object.h"

namespace Tamsel::Racing {

class Stage;

class GridItemLoader {
public:
    GridItemLoader() = delete;

    /// The registered main stage, or null (also once it was destroyed).
    static Stage* MainStage();
    /// The stage arrives as a weak handle, made where the stage's class is
    /// known; the loader itself needs no more of the stage than its name.
    static void RegisterAsMainStage(Engine::Ref<Stage> stage);
    /// Clears the main stage only when it is that stage.
    static void UnRegisterAsMainStage(Stage* stage);
};

}  // namespace Tamsel::Racing
