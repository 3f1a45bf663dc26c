// The A/B-test module's start-up: initializes ABTest, which opens the
// configuration server's queries.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::ABTesting::Initialization {

// Seam: its entry after AnalyticsInitializer in the shipped module list (resources/Scenes/Initialization.json, from Initialization/Modules/ABTestingInitializer); start-up integration brings it with the frame-exact app scripts re-recorded, since it adds a start-up frame.
class ABTestingInitializer : public Tamsel::Initialization::ModuleInitializer {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::ABTesting::Initialization
