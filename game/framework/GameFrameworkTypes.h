// Registers the game framework's component and data-asset types with the
// engine's type registry, so that scene and template documents can name them
// and set their fields. RegisterGameStageTypes calls it for the whole game,
// before any document is read; calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterGameFrameworkTypes();

}  // namespace Tamsel::Racing
