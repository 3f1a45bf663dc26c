// The UI service's start-up: registers a UI service in CoreServices as
// IUIService (unless one is registered already), so the screen-space
// reservations of the screen-fit components have a store.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::UI {

class UIServiceInitializer : public Initialization::ModuleInitializer {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::UI
