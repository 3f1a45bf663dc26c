// The gates' content types, registered once at start-up.
#pragma once

namespace Tamsel::AgeGates {

/// Registers the gates' content types (configuration and start-up module).
void RegisterAgeGateTypes();

}  // namespace Tamsel::AgeGates
