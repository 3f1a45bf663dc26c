// Registers the challenges' types (the car and skin lists of the vehicle
// progression, the cleared payoff and its view) so that content documents
// can name them, after the game framework's. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterChallengeTypes();

}  // namespace Tamsel::Racing
