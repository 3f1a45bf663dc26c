// Registers the touch input's component types by name for content documents.
#pragma once

namespace Tamsel::Input {

/// Registers TouchHandlerBehaviour (the touch manager is registered with the flow's types).
void RegisterInputTypes();

}  // namespace Tamsel::Input
