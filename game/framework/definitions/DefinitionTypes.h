// Registers the game framework's data-asset and component types of the
// rewards and the cars (definitions, reward order, tuning constants, stage
// lights, the car's shader and set-up helpers), so that content documents
// can name them. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterDefinitionTypes();

}  // namespace Tamsel::Racing
