// The puzzle scene's PUZZLE_TUTORIAL state as a map without a tutorial piece needs it.
// Stand-in: the guided tutorial of a map that marks a tutorial piece.
// The missing pieces are taken off the grid, the race validated, the state ended at once.
#pragma once

#include "game/builder/BuilderModeState.h"

namespace Tamsel::Racing {

class PuzzleModeTrackTutorialState : public BuilderModeState {
public:
    void StartState() override;
};

}  // namespace Tamsel::Racing
