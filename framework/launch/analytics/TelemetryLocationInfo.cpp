/*
 * Picks a location tag in a fixed order: the editor's tag before any service is asked, then the
 * region of the system locale, not of the locale LanguageId() reports, and "Unknown" when neither
 * applies.
 */
#include "framework/launch/analytics/TelemetryLocationInfo.h"

#include "engine/Application.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Initialization::Launch::Analytics {

std::optional<std::string> TelemetryLocationInfo::DeviceLocation() {
    if (Engine::Application::isEditor()) return std::string(Locations::Editor);
    auto localization = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (localization) {
        if (const auto locale = localization->SystemLocale()) return locale->Region.GetTag();
    }
    return std::string(Locations::Unknown);
}

}  // namespace Tamsel::Initialization::Launch::Analytics
