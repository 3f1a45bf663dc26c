// The ratings' start-up module: reads the ratings settings, creates the
// rating prompt's manager (which loads "RateThisApp" and creates the store
// platform) and reads the prompt's outcome counts. It always succeeds.
#pragma once

#include <string_view>

#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/meta/ratings/RatingsSettings.h"

namespace Tamsel::Meta {

class RatingsInitializer : public Initialization::ModuleInitializerT<RatingsSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
    std::string_view OwnSettingsPath() const override { return RatingsSettings::ResourcePath; }
};

}  // namespace Tamsel::Meta
