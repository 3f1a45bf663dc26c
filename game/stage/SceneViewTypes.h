// Registers the types of the playable scenes' screens (the scene view and the
// puzzle-to-race transition; the playable-scene marker and the transitions'
// base are the game framework's) with the engine's type registry, so scene
// documents can name them. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterSceneViewTypes();

}  // namespace Tamsel::Racing
