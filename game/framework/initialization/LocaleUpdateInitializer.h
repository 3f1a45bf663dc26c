// Carries the language choice of older versions over to the localization
// service: those versions saved the language as a number under
// "LOCALIZATION_LANGUAGE"; the first start of a newer version turns it into
// a locale, makes it current and preferred, and drops the old key.
#pragma once

#include <map>
#include <string_view>

namespace Tamsel::UpdatingUtility {

class LocaleUpdateInitializer {
public:
    static constexpr std::string_view OLD_SAVE_LANG_KEY = "LOCALIZATION_LANGUAGE";

    LocaleUpdateInitializer() = delete;

    /// The language numbers older versions saved, with their locale texts.
    static const std::map<int, std::string_view>& LegacyLanguages();

    /// True when a saved language was migrated. A number that names no
    /// language is logged and its key dropped; a number that does but
    /// cannot be applied (no localization service) leaves the key for a
    /// later start.
    static bool SetLocaleUponVersionUpdate();
};

}  // namespace Tamsel::UpdatingUtility
