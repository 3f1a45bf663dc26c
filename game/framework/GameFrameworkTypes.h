// Registers the game framework's component and data-asset types with the
// engine's type registry, so that scene and template documents can name them
// and set their fields; first those of the maker's packages it stands on
// (the screen flow, and under it the content services, the core framework
// and the engine). Each game library's registration calls it first;
// calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterGameFrameworkTypes();

}  // namespace Tamsel::Racing
