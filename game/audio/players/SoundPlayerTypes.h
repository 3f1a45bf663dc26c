// Registers the sound players' types (the players that hear the cars, the
// races, the builder and the menus) for the scene and asset documents, after
// those of the libraries they hear: the game audio, the cars, the racing
// mode, the builder and the challenges. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterSoundPlayerTypes();

}  // namespace Tamsel::Racing
