// The puzzle's intro state, which other screens test by kind.
// Stand-in: the puzzle intro's own work (the intro sequence).
// The builder's camera states (the track camera among them) come with it.
#pragma once

#include "game/builder/BuilderModeCameraStates.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

class PuzzleModeIntroState : public MachineState {};

}  // namespace Tamsel::Racing
