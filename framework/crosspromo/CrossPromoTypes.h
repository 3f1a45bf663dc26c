// The cross-promotion packages' content types, registered once at start-up.
#pragma once

namespace Tamsel::Network {

/// Registers the network's start-up modules, settings and configurations.
void RegisterCrossPromoTypes();

}  // namespace Tamsel::Network
