// Registers the debug menu's component types (its screen and its buttons)
// and, under them, the level editors' combo box.
#pragma once

namespace Tamsel::Racing {

void RegisterDebugMenuTypes();

}  // namespace Tamsel::Racing
