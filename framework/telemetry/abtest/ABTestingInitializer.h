// The A/B-test module's start-up: initializes ABTest, which opens the
// configuration server's queries.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::ABTesting::Initialization {

class ABTestingInitializer : public Tamsel::Initialization::ModuleInitializer {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::ABTesting::Initialization
