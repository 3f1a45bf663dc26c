// Registers the stadium mode's component and data-asset types with the
// engine's type registry (after the sandbox's), so that the stadium scene and
// its level assets can name them. Calling it again is harmless.
#pragma once

namespace RXN {

void RegisterStadiumModeTypes();

}  // namespace RXN
