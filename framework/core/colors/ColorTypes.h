// Registers the colour ramp asset and component with the engine's type
// registry, so documents can name them. The app calls it at start-up;
// calling it again is harmless.
#pragma once

namespace Tamsel::Colors {

void RegisterColorTypes();

}  // namespace Tamsel::Colors
