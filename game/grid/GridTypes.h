// Registers the grid's own component types (tiles, footprints, the grid
// camera, the grid-object component base and the touch handler) so scene
// and template documents can name them.
#pragma once

namespace Tamsel::Racing {

void RegisterGridTypes();

}  // namespace Tamsel::Racing
