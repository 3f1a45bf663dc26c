// The ad framework's start-up module: initialises the facade, then the ad
// services' own start-up modules in their order; initialised once the ad
// server's configuration has answered.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Advertisement {

class AdvertisementHelperInitializer : public Initialization::ModuleInitializer {
public:
    /// The ad services' start-up modules (none is skipped when missing).
    std::vector<std::shared_ptr<Initialization::ModuleInitializer>> _adServices;

    static void DescribeFields(Engine::FieldTable<AdvertisementHelperInitializer>& f);

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Advertisement
