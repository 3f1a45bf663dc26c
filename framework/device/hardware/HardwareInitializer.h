// The hardware package's start-up: makes the platform's hardware registry
// over the permissions service (so the permissions module must have started
// first), registers it as IHardwareService, applies the settings' aspect
// limits and profiles to the first display and logs the devices it found.
// On Linux (as in the engine's editor) the registry is the generic one; on
// Android and iOS the platform's own; on any other platform none is made
// and the module fails.
#pragma once

#include <memory>

#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/device/hardware/HardwareSettings.h"

namespace Tamsel::Platform {
class IPermissionsService;
}

namespace Tamsel::Hardware {

class HardwareService;
class IDisplay;

class HardwareInitializer : public Initialization::ModuleInitializerT<HardwareSettings> {
public:
    /// The registry of the platform the app runs on; null on a platform
    /// without one. A null permissions service raises
    /// ArgumentNullException("permissions").
    static std::shared_ptr<HardwareService> CreateService(std::shared_ptr<Platform::IPermissionsService> permissions);
    /// Sets the display's limits and split-screen profile from the settings
    /// and adds their profiles in order. Null arguments raise
    /// ArgumentNullException("display") or ("settings").
    static void ConfigureDisplay(IDisplay* display, const HardwareSettings* settings);

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

/// Registers the hardware package's types (once), the permissions' with them.
void RegisterHardwareTypes();

}  // namespace Tamsel::Hardware
