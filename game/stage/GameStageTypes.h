// Registers every type of the game with the engine's type registry: the game
// framework's, and those of the stage, the playable scenes' screens, the mode
// contexts, the game status and the start-up, with the subsystems' types they
// carry. The app calls it once at start-up, before any document is read;
// calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterGameStageTypes();

}  // namespace Tamsel::Racing
