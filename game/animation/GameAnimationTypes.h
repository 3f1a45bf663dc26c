// Registers the animation behaviours and clip-event objects that reach into
// the game's subsystems (sounds, stadium characters, track paths).
#pragma once

namespace Tamsel::Racing {

void RegisterGameAnimationTypes();

}  // namespace Tamsel::Racing
