/*
 * Registers the content package's types along with those of the packages it covers, passing the
 * function's own address as the key that marks the first call.
 */
#include "framework/content/ContentTypes.h"

#include "engine/content/TypeRegistration.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/content/cloud/CloudInitializer.h"
#include "framework/content/configurations/ConfigurationsTypes.h"
#include "framework/content/localization/LocalizationTypes.h"
#include "framework/core/CoreTypes.h"

namespace Tamsel {

void RegisterContentTypes() {
    if (!Engine::FirstRegistration(&RegisterContentTypes)) return;  // reached from every library above
    // The core types come first because the others build on them.
    RegisterCoreTypes();
    Configurations::RegisterConfigurationsTypes();
    Assets::RegisterAssetTypes();
    Localization::RegisterLocalizationTypes();
    Saving::Cloud::RegisterCloudTypes();
}

}  // namespace Tamsel
