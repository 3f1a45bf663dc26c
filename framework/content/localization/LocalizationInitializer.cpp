/*
 * Publishes the localization service built from the settings' fonts; registration comes before
 * OnSuccess because IsModuleInitialized looks only at whether a service is registered.
 */
#include "framework/content/localization/LocalizationInitializer.h"

#include "framework/content/localization/LocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Localization {

void LocalizationInitializer::InitializeModule() {
    auto service = std::make_shared<LocalizationService>(Settings()->Fonts);
    Core::CoreServices::Set<ILocalizationService>(service);
    OnSuccess();
}

bool LocalizationInitializer::IsModuleInitialized() const {
    return Core::CoreServices::Get<ILocalizationService>() != nullptr;
}

}  // namespace Tamsel::Localization
