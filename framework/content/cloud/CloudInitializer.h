// The cloud module's start-up: makes the cloud saving service with the
// module's settings and registers it as ICloudSaving once it has started.
#pragma once

#include "framework/content/cloud/CloudSettings.h"
#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Saving::Cloud {

class CloudInitializer : public Tamsel::Initialization::ModuleInitializerT<CloudSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return false; }
};

/// Registers the cloud module's types (safe to repeat).
void RegisterCloudTypes();

}  // namespace Tamsel::Saving::Cloud
