// Registers the game framework's component types with the engine's type
// registry, so that scene and template documents can name them and set
// their fields. The app calls it once at start-up, before any document is
// read; calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterGameFrameworkTypes();

}  // namespace Tamsel::Racing
