// Registers the settings package's types (the configuration and its content
// documents, the start-up module, the button effects) with the type registry.
#pragma once

namespace Tamsel::Settings {

void RegisterSettingsTypes();

}  // namespace Tamsel::Settings
