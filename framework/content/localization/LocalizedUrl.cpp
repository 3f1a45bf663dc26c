/*
 * Asks for the localization service on each call and keeps nothing, so a key taken after a locale
 * switch follows the new locale.
 */
#include "framework/content/localization/LocalizedUrl.h"

#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Localization {

std::string LocalizedUrl::GetKey() const {
    auto service = Core::CoreServices::Get<ILocalizationService>();
    if (!service) return {};
    const auto locale = service->Locale();
    return locale ? locale->ID : std::string();
}

}  // namespace Tamsel::Localization
