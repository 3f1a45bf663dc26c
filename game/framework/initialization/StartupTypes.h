// Registers the types of the game's start-up with the content registry: the
// game initializer asset, the day clock, the material swap, the default
// ambient light, the simulation display and the telemetry service.
#pragma once

namespace Tamsel::Racing {

/// Safe to call more than once.
void RegisterStartupTypes();

}  // namespace Tamsel::Racing
