// The rendering package's registration with the engine's type registry (the
// bloom post-process) and its shaders. Calling it again is harmless.
#pragma once

namespace Tamsel::Rendering {

void RegisterRenderingPackageTypes();

}  // namespace Tamsel::Rendering
