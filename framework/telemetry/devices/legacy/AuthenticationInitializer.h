// The older authentication module's start-up: takes the office host and the
// pinned key from the settings, creates the legacy service and registers it
// in CoreServices under its own interface. The shipped start-up does not
// list it: nothing reads its answer.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/telemetry/devices/AuthenticationSettings.h"

namespace Tamsel::Authentication::Legacy::Initialization {

class AuthenticationInitializer : public Tamsel::Initialization::ModuleInitializerT<AuthenticationSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Authentication::Legacy::Initialization
