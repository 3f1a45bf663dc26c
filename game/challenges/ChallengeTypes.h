// Registers the challenges' data-asset types (the car and skin lists of the
// vehicle progression) so that content documents can name them. Calling it
// again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterChallengeTypes();

}  // namespace Tamsel::Racing
