// The localization package's start-up: makes the localization service with
// the settings' fonts and registers it in CoreServices as ILocalizationService.
#pragma once

#include "framework/content/localization/LocalizationSettings.h"
#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Localization {

class LocalizationInitializer : public Initialization::ModuleInitializerT<LocalizationSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Localization
