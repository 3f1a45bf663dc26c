// Registers the game framework's component and data-asset types with the
// engine's type registry, so that scene and template documents can name them
// and set their fields; first those of the maker's packages it stands on
// (the screen flow with the core framework and the engine under it, and the
// content services). Each game library's registration calls it first;
// calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterGameFrameworkTypes();

}  // namespace Tamsel::Racing
