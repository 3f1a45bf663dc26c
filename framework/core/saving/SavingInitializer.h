// The module that loads the save manager at start-up (creating it first
// when needed).
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Saving::Initialization {

class SavingInitializer : public Tamsel::Initialization::ModuleInitializer {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Saving::Initialization
