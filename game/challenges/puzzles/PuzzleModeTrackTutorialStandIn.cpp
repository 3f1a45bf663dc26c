/*
 * Passes straight through the tutorial state: base start first, then the puzzle context's work if
 * there is one, then the end.
 */
#include "game/challenges/puzzles/PuzzleModeTrackTutorialStandIn.h"

#include "game/challenges/puzzles/PuzzleModeContext.h"

namespace Tamsel::Racing {

void PuzzleModeTrackTutorialState::StartState() {
    BuilderModeState::StartState();
    if (auto* puzzle = dynamic_cast<PuzzleModeContext*>(CurrentBuilderModeContext()))
        puzzle->DetachMissingPiecesAndValidateRace();
    EndState();
}

}  // namespace Tamsel::Racing
