// The cloud module's start-up: makes the cloud saving service with the
// module's settings and registers it as ICloudSaving once it has started.
#pragma once

#include "framework/content/cloud/CloudSettings.h"
#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Saving::Cloud {

class CloudInitializer : public Tamsel::Initialization::ModuleInitializerT<CloudSettings> {
protected:
    void InitializeModule() override;
    /// Whether a cloud saving service is registered: a module that depends
    /// on this one sees it started, and a second start registers no other.
    bool IsModuleInitialized() const override;
};

/// Registers the cloud module's types (safe to repeat).
void RegisterCloudTypes();

}  // namespace Tamsel::Saving::Cloud
