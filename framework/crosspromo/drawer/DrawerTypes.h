// Registers the app-icon drawer's component and data-asset types.
#pragma once

namespace Tamsel::CrossPromo {

/// Once per run (later calls do nothing); brings the network's types first.
void RegisterDrawerTypes();

}  // namespace Tamsel::CrossPromo
