// Registers the endless runner's component and data types by name, and its
// terrain-blend shader.
#pragma once

namespace Tamsel::Racing {

void RegisterEndlessTypes();

}  // namespace Tamsel::Racing
