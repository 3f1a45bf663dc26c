/*
 * Supplies language codes for matching sound tracks: a fixed two-letter to three-letter table, and
 * a list of identifiers built from the current locale and its fallbacks, best match first.
 */
#include "framework/device/videos/Languages.h"

#include <array>
#include <utility>

#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Videos::Localization {

namespace {

// The size must equal the number of rows: a row left unfilled would hold empty views, which
// LanguageCodeMap indexes. Row order does not matter to its linear search.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kCodeMap = {{
    {"ar", "ara"},
    {"de", "ger"},
    {"en", "eng"},
    {"es", "spa"},
    {"fr", "fre"},
    {"id", "ind"},
    {"it", "ita"},
    {"ja", "jpn"},
    {"ko", "kor"},
    {"ms", "may"},
    {"nl", "dut"},
    {"pt", "por"},
    {"ru", "rus"},
    {"sv", "swe"},
    {"th", "tha"},
    {"tr", "tur"},
    {"zh", "chi"},
}};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view Languages::LanguageCodeMap(std::string_view alpha2) {
    // The length check must precede the indexing below; "DE" gives "ger", "deu" gives an empty
    // view.
    if (alpha2.size() != 2) return {};
    for (const auto& [two, three] : kCodeMap)
        if (two[0] == Lower(alpha2[0]) && two[1] == Lower(alpha2[1])) return three;
    return {};
}

std::vector<std::string> LocalizationUtility::GetFallbackLanguageIdentifiers() {
    std::vector<std::string> identifiers;
    std::shared_ptr<Tamsel::Localization::ILocalizationService> service;
    if (!Tamsel::Core::CoreServices::TryGet(service)) return identifiers;
    const auto locale = service->Locale();
    if (!locale) return identifiers;
    identifiers.push_back(locale->ID);
    for (const auto& fallback : service->GetFallbacks(*locale)) {
        if (fallback.ID.empty()) continue;  // an absent entry
        // Both codes are added, as a track may be written with either. Where they coincide the
        // name is listed twice.
        identifiers.emplace_back(Tamsel::Localization::Locales::CodeName(fallback.Language.Alpha3B));
        identifiers.emplace_back(Tamsel::Localization::Locales::CodeName(fallback.Language.Alpha3T));
    }
    return identifiers;
}

}  // namespace Tamsel::Videos::Localization
