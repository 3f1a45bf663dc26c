// Registers the types of the game's start-up with the content registry: the
// game initializer asset, the default ambient light, the simulation display
// and the telemetry service (the day clock and the material swap are the
// game framework's, RegisterGameFrameworkTypes).
#pragma once

namespace Tamsel::Racing {

/// Safe to call more than once.
void RegisterStartupTypes();

}  // namespace Tamsel::Racing
