// The dashboard's start-up module: in development builds, or on one of the
// maker's internal devices (the internal-device service must be registered
// by then), it sets the activator up and prewarms the tabs that asked for
// it. It reports success in every case.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Debugging::Dashboard::Initialization {

class DashboardInitializer : public Tamsel::Initialization::ModuleInitializer {
public:
    /// Whether this run gets the dashboard at all.
    static bool IsDashboardAvailable();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

}  // namespace Tamsel::Debugging::Dashboard::Initialization
