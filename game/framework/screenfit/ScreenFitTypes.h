// Registers the game's screen-fit components, the generic popup's types and
// the component that installs the scene back-button chain on a screen.
#pragma once

namespace Tamsel::Racing {

void RegisterScreenFitTypes();

}  // namespace Tamsel::Racing
