// Registers the menus' data-asset and component types (once).
#pragma once

namespace Tamsel::Racing {

void RegisterMenusTypes();

}  // namespace Tamsel::Racing
