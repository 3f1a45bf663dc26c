/*
 * Looks up gate texts in the localisation service, with the caller's default as the answer when no
 * service is registered.
 */
#include "framework/meta/agegates/AgeGateUtilities.h"

#include <memory>

#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::AgeGates {

std::string AgeGateUtilities::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    std::shared_ptr<Localization::ILocalizationService> localization;
    if (!Core::CoreServices::TryGet(localization)) return std::string(defaultValue);
    std::string upper(key);
    // Changes ASCII letters only: "title_1" becomes "TITLE_1", and other bytes stay as they are.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return localization->GetText(upper, defaultValue);
}

}  // namespace Tamsel::AgeGates
