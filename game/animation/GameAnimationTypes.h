// Registers the animation behaviours and clip-event objects that reach into
// the game's subsystems (sounds, stadium characters, track paths), after the
// types of the game audio, the rendering and the track pieces. Calling it
// again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterGameAnimationTypes();

}  // namespace Tamsel::Racing
