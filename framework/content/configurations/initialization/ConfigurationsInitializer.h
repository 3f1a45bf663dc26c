// The configurations package's start-up: checks that the settings name the
// brand and the app, makes and starts the configuration-server client (one
// request per key at a time) and the configuration manager.
#pragma once

#include "framework/content/configurations/initialization/ConfigurationsSettings.h"
#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Configurations::Initialization {

class ConfigurationsInitializer : public Tamsel::Initialization::ModuleInitializerT<ConfigurationsSettings> {
public:
    static constexpr std::string_view LogTag = "ConfigurationsInitializer";

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Configurations::Initialization
