// The builder's states that other screens test by kind.
// Stand-in: the track camera's and the puzzle intro's own work (the camera moves, the intro sequence).
// The track camera of the free-play builder and the puzzle's intro.
#pragma once

#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

class BuilderModeTrackCameraState : public MachineState {};

class PuzzleModeIntroState : public MachineState {};

}  // namespace Tamsel::Racing
