// The module that puts up the initialization screen, when its settings name
// a screen template.
#pragma once

#include "framework/core/initialization/InitializationSettings.h"
#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Initialization {

class InitializationInitializer : public ModuleInitializerT<InitializationSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

}  // namespace Tamsel::Initialization
