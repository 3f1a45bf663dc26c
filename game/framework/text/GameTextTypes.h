// The game's text components with the engine's type registry, and the
// underline's shader by name. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterGameTextTypes();

}  // namespace Tamsel::Racing
