// The network's start-up module: registers the network service, loads the
// profile and starts the service.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Network {

class TamselNetworkInitializer : public Initialization::ModuleInitializer {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Network
