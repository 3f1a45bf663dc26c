// The button package's registration with the engine's type registry: the
// world-space buttons, their press effects and the canvas touch blocker that
// scene documents and templates name. Calling it again is harmless.
#pragma once

namespace Tamsel::UI {

void RegisterButtonTypes();

}  // namespace Tamsel::UI
