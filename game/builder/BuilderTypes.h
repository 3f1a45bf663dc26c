// Registers the builder's types (its mode contexts and states, interface
// manager, popups, touch router, placement hints and tray mapping) so scene
// and asset documents can name them, after the types of the libraries the
// builder stands on (the challenges and the grid, and under the grid the
// rendering, the game audio and the game framework). It also gives the grid's
// selection state machine the makers of the builder's automatic rotation and
// deletion hint. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterBuilderTypes();

}  // namespace Tamsel::Racing
