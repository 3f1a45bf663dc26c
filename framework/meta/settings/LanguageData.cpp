/*
 * Finds the name a language has for itself. GetEndonym picks a tag through TagOf, turns it into a
 * localization key through KeyOf and asks the localization service for the text; a gap at any of
 * these steps ends in nullopt. The two tables below feed both KeyOf and Tags.
 */
#include "framework/meta/settings/LanguageData.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Settings {

namespace {

// Only the tag is stored, as KeyOf builds the key from it; a tag added here therefore needs a text
// under "LANGUAGE_NAME_" plus its upper-case form.
constexpr std::string_view kPlainLanguages[] = {"af", "ar", "be", "bg", "ca", "cs", "da", "de", "el", "en", "es",
                                                "et", "eu", "fi", "fo", "fr", "he", "hi", "hr", "hu", "id", "is",
                                                "it", "ja", "ko", "lt", "lv", "ms", "nb", "nl", "pl", "pt", "ro",
                                                "ru", "sk", "sl", "sr", "sv", "th", "tl", "tr", "uk", "vi", "zh"};

// These keys do not follow from their tags. "pt-BR" and "zh-Hans" share the keys that plain "pt"
// and "zh" produce.
constexpr std::pair<std::string_view, std::string_view> kOwnKeys[] = {
    {"en-GB", "LANGUAGE_EN_GB"},     {"en-US", "LANGUAGE_EN_US"},         {"es-419", "LANGUAGE_ES_LA"},
    {"fr-FR", "LANGUAGE_FR_EU"},     {"fr-CA", "LANGUAGE_FR_CA"},         {"pt-BR", "LANGUAGE_NAME_PT"},
    {"zh-Hans", "LANGUAGE_NAME_ZH"}, {"zh-Hant", "LANGUAGE_NAME_ZH_HANT"}};

bool SameTag(std::string_view a, std::string_view b) {
    // The size test comes first because this form of std::equal would otherwise read past the end
    // of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: std::tolower is undefined for negative values other than EOF,
               // which a signed char can hold.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

const std::vector<std::string_view>& LanguageData::Tags() {
    // Built once, on the first call. The views point at string literals, so they stay valid for
    // the whole run.
    static const std::vector<std::string_view> tags = [] {
        std::vector<std::string_view> all(std::begin(kPlainLanguages), std::end(kPlainLanguages));
        for (const auto& [tag, key] : kOwnKeys) all.push_back(tag);
        return all;
    }();
    return tags;
}

std::optional<std::string> LanguageData::KeyOf(std::string_view tag) {
    // Whole tags are compared, without falling back to the language: "DE" gives
    // "LANGUAGE_NAME_DE", but "pt-PT" gives nothing although "pt" is listed.
    for (const auto& [own, key] : kOwnKeys)
        if (SameTag(own, tag)) return std::string(key);
    for (std::string_view plain : kPlainLanguages)
        if (SameTag(plain, tag)) return "LANGUAGE_NAME_" + Upper(plain);
    return std::nullopt;
}

std::string LanguageData::TagOf(const Localization::Locale& locale, bool isQualified) {
    if (isQualified) return locale.ID;
    return locale.Language.GetTag().value_or(std::string());
}

std::optional<std::string> LanguageData::GetEndonym(const Localization::Locale& locale, bool isQualified) {
    const std::string tag = TagOf(locale, isQualified);
    if (tag.empty()) return std::nullopt;
    const std::optional<std::string> key = KeyOf(tag);
    if (!key || key->empty()) return std::nullopt;
    auto localization = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!localization) return std::nullopt;
    // The empty default makes a missing text recognizable, so the caller gets nullopt rather than
    // a blank name.
    std::string text = localization->GetText(*key, "");
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace Tamsel::Settings
