// The product-analytics package's start-up: makes the "Tellwave"
// configuration and the back end over it, registers the back end with the
// telemetry registry and, when the settings ask for it, the search-ad
// attribution listener. Initialised once the back end is registered and its
// SDK has started, so the packages after it wait for the SDK.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/telemetry/sdk/TellwaveSettings.h"

namespace Tamsel::Analytics::Tellwave::Initialization {

class TellwaveInitializer : public Tamsel::Initialization::ModuleInitializerT<TellwaveSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Analytics::Tellwave::Initialization
