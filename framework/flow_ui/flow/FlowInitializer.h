// The screen-flow package's start-up: gives the flow manager its back button,
// its loading-screen and overlay templates and the cloud-sync flag, and reads
// the flow graph with its overrides; it registers the UI service (the
// screens' screen-space reservations) unless one is registered. A flow
// document that cannot be read fails the module, and so (the module halting
// on failure) start-up.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/flow_ui/flow/FlowSettings.h"

namespace Tamsel::Platform {
class BackButton;
}

namespace Tamsel::Flow {

class FlowInitializer : public Initialization::ModuleInitializerT<FlowSettings> {
public:
    /// A new back button (an object "BackButton" with its component).
    static Platform::BackButton* CreateBackButton();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Flow
