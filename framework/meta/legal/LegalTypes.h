// The legal package's content types, registered once at start-up.
#pragma once

namespace Tamsel::Legal {

/// Registers the legal package's content types (configuration, start-up
/// module, screens and their components).
void RegisterLegalTypes();

}  // namespace Tamsel::Legal
