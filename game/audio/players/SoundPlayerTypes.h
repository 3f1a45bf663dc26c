// Registers the types of the sound players that hear nothing but the game's
// audio events (the engine sound settings, the monster truck's player) for
// the scene and asset documents, after the game audio's. The players that
// hear a mode register with that mode's types. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterSoundPlayerTypes();

}  // namespace Tamsel::Racing
