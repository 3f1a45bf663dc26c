// Registers the geometry components with the engine's type registry, so that
// scene documents can name them and copies keep their fields. The app calls
// it at start-up; calling it again is harmless.
#pragma once

namespace Tamsel::Mathematics {

void RegisterMathematicsTypes();

}  // namespace Tamsel::Mathematics
