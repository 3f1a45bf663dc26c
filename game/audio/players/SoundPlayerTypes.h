// Registers the sound players' types (the players that hear the cars, the
// races, the builder and the menus) for the scene and asset documents.
#pragma once

namespace Tamsel::Racing {

void RegisterSoundPlayerTypes();

}  // namespace Tamsel::Racing
