// The race scene of a race started from a puzzle.
// Stand-in: the race scene views of the racing mode (HUD, cameras, results).
// The back button skips such a race from its countdown.
#pragma once

#include "game/stage/RaceSceneView.h"

namespace Tamsel::Racing {

class PuzzleRaceSceneView : public RaceSceneView {};

}  // namespace Tamsel::Racing
