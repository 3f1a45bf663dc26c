// The platforms module: registers the application service, the platform
// service and the distribution service (the Google Play store's) in
// CoreServices, and adds the stylus to the hardware registry when the
// settings enable it. On Android the services are the Java side's and the
// core's backup bridge goes through the app's backup class; on any other
// platform (the desktop the headless app runs on) they are the desktop's.
// It counts as up once an application and a platform service are
// registered.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/device/platforms/PlatformsSettings.h"

namespace Tamsel::Platform {

class PlatformsInitializer : public Initialization::ModuleInitializerT<PlatformsSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

/// Registers the platforms package's types (once).
void RegisterPlatformsTypes();

}  // namespace Tamsel::Platform
