// Registers the screens, contexts and states the back-button chains test
// (builder, race, puzzle, endless runner, payoffs, car selection) and
// installs the maker of the chains' mode steps.
#pragma once

namespace Tamsel::Racing {

void RegisterBackButtonTypes();

}  // namespace Tamsel::Racing
