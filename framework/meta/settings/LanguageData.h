// The languages' own names for themselves: a table of locale tags (compared
// without regard to case) to the localization keys of their endonyms. A
// plain language tag maps to "LANGUAGE_NAME_" and the tag in upper case; a
// few regional or script tags have keys of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/localization/Locale.h"

namespace Tamsel::Settings {

class LanguageData {
public:
    /// The key of the tag's endonym; none for a tag without a table entry.
    static std::optional<std::string> KeyOf(std::string_view tag);
    /// The tag the list shows a locale by: its full id when `isQualified`
    /// (its language occurs more than once), else its language's tag.
    static std::string TagOf(const Localization::Locale& locale, bool isQualified);
    /// The localized endonym; none without a tag, a table entry or a text.
    static std::optional<std::string> GetEndonym(const Localization::Locale& locale, bool isQualified);
    /// Every tag of the table, for checks against the language registries.
    static const std::vector<std::string_view>& Tags();
};

}  // namespace Tamsel::Settings
