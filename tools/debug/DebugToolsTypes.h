// Registers the debug button sets of the modes and the game status's time
// controls under the names scenes use.
#pragma once

namespace Tamsel::Racing {

void RegisterDebugToolsTypes();

}  // namespace Tamsel::Racing
