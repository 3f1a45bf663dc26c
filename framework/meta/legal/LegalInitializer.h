// The legal package's start-up module: loads the "LegalPopup" configuration
// and succeeds in every case (a missing document leaves the defaults).
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Legal::Initialization {

class LegalInitializer : public Tamsel::Initialization::ModuleInitializer {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

}  // namespace Tamsel::Legal::Initialization
