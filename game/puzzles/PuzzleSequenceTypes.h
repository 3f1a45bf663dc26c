// Registers the puzzle scene's intro and tutorial types (the machines, their
// steps and the two builder states that run them) under their scene names.
#pragma once

namespace Tamsel::Racing {

void RegisterPuzzleSequenceTypes();

}  // namespace Tamsel::Racing
