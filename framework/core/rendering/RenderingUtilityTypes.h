// Registers the rendering utility components with the engine's type
// registry, so scene documents and templates can carry them. The app calls
// it at start-up; calling it again is harmless.
#pragma once

namespace Tamsel::Utilities {

void RegisterRenderingUtilityTypes();

}  // namespace Tamsel::Utilities
