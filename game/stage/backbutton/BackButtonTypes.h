// Registers the screens, contexts and states the back-button chains test
// that no library below registers (the puzzle's race scene, the endless
// runner, car selection) and installs the maker of the chains' mode steps;
// the builder's, the race's and the payoffs' are their libraries' (part of
// RegisterGameStageTypes).
#pragma once

namespace Tamsel::Racing {

void RegisterBackButtonTypes();

}  // namespace Tamsel::Racing
