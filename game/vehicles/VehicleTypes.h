// Registers the cars' types (the car's hub component and the simulation
// properties) so scene and template documents can name them, after the
// types of the grid they stand on (and, under it, the rendering, the game
// audio and the game framework). Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterVehicleTypes();

}  // namespace Tamsel::Racing
