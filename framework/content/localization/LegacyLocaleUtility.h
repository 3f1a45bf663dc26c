// Older language strings ("ES_LA", "zh_TW_hant", "fr_ca") as the app's
// earlier versions stored them, turned into language tags that
// Locale::Parse reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Localization::Locales {

class LegacyLocaleUtility {
public:
    LegacyLocaleUtility() = delete;

    /// "es-419" for Latin-American Spanish, "zh-Hans"/"zh-Hant"/"zh" for
    /// Chinese, "xx-YY" for "xx_yy", else the text in lower case; none for a
    /// blank text.
    static std::optional<std::string> GetProperLanguageString(std::string_view oldLanguageId);
    /// Whether the part before the first "_" is a two-letter language code
    /// written in upper case ("EN" is, "en" is not).
    static bool IsLegacyLanguageCode(std::string_view language);
};

}  // namespace Tamsel::Localization::Locales

namespace Tamsel::Localization {
using Locales::LegacyLocaleUtility;
}
