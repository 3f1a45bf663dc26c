// Registers the puzzle hints' component types (the help button, its visual,
// the hint hologram and the jet) and the hologram's animated jet ratio.
#pragma once

namespace Tamsel::Racing {

void RegisterPuzzleHintTypes();

}  // namespace Tamsel::Racing
