// Registers the main menu's component types (once).
#pragma once

namespace Tamsel::Racing {

void RegisterMainMenuTypes();

}  // namespace Tamsel::Racing
