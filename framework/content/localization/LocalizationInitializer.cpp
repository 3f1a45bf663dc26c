#include "framework/content/localization/LocalizationInitializer.h"

#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Localization {

void LocalizationInitializer::InitializeModule() {
    auto service = TableLocalizationService::FromResources(*Settings());
    Core::CoreServices::Set<ILocalizationService>(service);
    OnSuccess();
}

bool LocalizationInitializer::IsModuleInitialized() const {
    return Core::CoreServices::Get<ILocalizationService>() != nullptr;
}

}  // namespace Tamsel::Localization
