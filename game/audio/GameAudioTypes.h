// The game audio's registration with the engine's type registry: the game
// audio manager, its two 3D sound handlers, the listener priority and the
// listener marker, after the game framework's. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterGameAudioTypes();

}  // namespace Tamsel::Racing
