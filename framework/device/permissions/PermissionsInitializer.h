// The permissions package's start-up: registers a PermissionsService as
// IPermissionsService. It stands first in the module list: the hardware
// registry is handed the service when it is made.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Platform {

class PermissionsInitializer : public Initialization::ModuleInitializer {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

/// Registers the permissions package's types (once).
void RegisterPermissionsTypes();

}  // namespace Tamsel::Platform
