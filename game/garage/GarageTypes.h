// Registers the garage's types (the scroller, the floors, slots and car
// holder, the manager, the screen, its context, states and back button) so
// scene and template documents can name them, and the silhouette and
// stencil shaders its cars are drawn with. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterGarageTypes();

}  // namespace Tamsel::Racing
