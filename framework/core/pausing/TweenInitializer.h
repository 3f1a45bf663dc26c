// The module initializer of the tweening library: inside the engine's editor
// it would initialise the library with its safe mode off; on a device it
// only reports success.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Pausing {

class TweenInitializer : public Initialization::ModuleInitializer {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

}  // namespace Tamsel::Pausing
