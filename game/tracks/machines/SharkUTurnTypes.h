// Registers the shark U-turn's machine, states and wave animation (and the
// animator state behaviour its controller carries) under the names documents use.
#pragma once

namespace Tamsel::Racing {

void RegisterSharkUTurnTypes();

}  // namespace Tamsel::Racing
