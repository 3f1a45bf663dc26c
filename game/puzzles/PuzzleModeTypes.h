// Registers the puzzle scene's types: its context, its states and its interface.
#pragma once

namespace Tamsel::Racing {

void RegisterPuzzleModeTypes();

}  // namespace Tamsel::Racing
