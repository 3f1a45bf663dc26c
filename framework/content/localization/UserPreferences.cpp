/*
 * Keeps the locale as its ID text, so a saved choice comes back only if Locale::Parse accepts that
 * ID.
 */
#include "framework/content/localization/UserPreferences.h"

#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Localization::Configurations {

std::optional<Locale> UserPreferences::Load(std::string_view key, std::optional<Locale> defaultValue) {
    if (Saving::SaveManager::IsInstanceNull()) return defaultValue;
    const std::string text = Saving::SaveManager::Instance()->Load(key, std::string_view());
    if (text.empty()) return defaultValue;
    return Locale::Parse(std::string_view(text));
}

void UserPreferences::Save(std::string_view key, const std::optional<Locale>& value) {
    if (Saving::SaveManager::IsInstanceNull()) return;
    // The temporary ID string lives until this statement ends, so the view is valid during the
    // call but not after it.
    Saving::SaveManager::Instance()->Save(key, std::string_view(value ? value->ID : std::string()), true);
}

}  // namespace Tamsel::Localization::Configurations
