// Registers the grid's types (the grid and its handler, tiles, footprints,
// the grid camera, grid objects, their manager, component base and touch
// handler, the painter, the overlap test and the loader's settings) so scene
// and template documents can name them, after the types of the libraries the
// grid stands on: the game framework, the game audio and the rendering.
// Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterGridTypes();

}  // namespace Tamsel::Racing
