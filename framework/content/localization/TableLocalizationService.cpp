/*
 * Answers texts and fonts from its members and falls back along a chain of ever less specific
 * locales. SetLocale drives a switch: it picks a supported locale, stores it, reads its tables
 * when asked to, then raises LocaleUpdated. The font search, the choice of a supported locale and
 * the reading of tables all take their chain from GetFallbacks, so overriding that method changes
 * the three together.
 */
#include "framework/content/localization/TableLocalizationService.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "framework/content/localization/ContentProviders.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Localization {

namespace {
constexpr std::string_view kTableLocalizationLogTag = "Localization";

bool TableSameLocaleId(std::string_view a, std::string_view b) {
    // Equal lengths are required first, so the loop cannot read past the end of b.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::vector<Locale> TableLocalizationService::DerivedFallbacks(const Localization::Locale& locale) {
    std::vector<Localization::Locale> chain{locale};
    auto add = [&chain, &locale](Locales::Region region, Locales::Script script) {
        Localization::Locale derived(locale.Language, std::move(region), std::move(script));
        // A derived locale whose ID is already in the chain is dropped: for "en-US" the region
        // step yields "en-US" again, so the chain is "en-US", "en".
        for (const auto& entry : chain)
            if (entry.ID == derived.ID) return;
        chain.push_back(std::move(derived));
    };
    if (locale.Script.HasCode()) add(Locales::Region(), locale.Script);
    if (locale.Region.HasCode()) add(locale.Region, Locales::Script());
    add(Locales::Region(), Locales::Script());
    return chain;
}

std::map<std::string, std::string, std::less<>> TableLocalizationService::ReadTable(std::string_view path) {
    std::map<std::string, std::string, std::less<>> texts;
    const auto text = IO::LoadBoundedText(path, kTableLocalizationLogTag);
    // A table that cannot be loaded adds no texts, so a gap in the chain does not stop ReadTables.
    if (!text) return texts;
    const auto bounded = IO::ReadBoundedJson(*text, path, kTableLocalizationLogTag);
    if (!bounded) return texts;
    const nlohmann::json& document = *bounded;
    if (!document.is_object()) {
        Detamsel::LogErrorFormat(kTableLocalizationLogTag,
                                 "The text table \"{0}\" is not a JSON object of texts; it is skipped.", path);
        return texts;
    }
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            Detamsel::LogWarningFormat(kTableLocalizationLogTag, "The text table \"{0}\" holds no text for \"{1}\".",
                                       path, key);
            continue;
        }
        texts[key] = value.get<std::string>();
    }
    return texts;
}

std::string TableLocalizationService::GetText(std::string_view key, std::string_view defaultValue) const {
    auto found = Texts.find(key);
    // The default is returned as given, without the segmentation that found texts get.
    if (found == Texts.end()) return std::string(defaultValue);
    const Processors::SegmentationProcessor segmentation;
    return CurrentLocale && segmentation.IsSupported(CurrentLocale) ? segmentation.Process(found->second)
                                                                    : found->second;
}

std::optional<LocalizedFont> TableLocalizationService::GetFont(const std::optional<Localization::Locale>& locale,
                                                               const Engine::Font* font) const {
    if (!locale) throw ArgumentNullException("locale");
    for (const auto& entry : GetFallbacks(*locale)) {
        const LocalizedFont* record = nullptr;
        // There is no break, so the last record listing the locale wins.
        for (const auto& candidate : Fonts)
            for (const auto& candidateLocale : candidate.Locales)
                if (TableSameLocaleId(candidateLocale.ID, entry.ID)) record = &candidate;
        // Only that last record is asked. If it does not replace the font, earlier records of the
        // same locale are not tried, and the search moves on to the next, less specific locale.
        if (record && record->Replaces(font)) return *record;
    }
    return std::nullopt;
}

std::optional<Locale> TableLocalizationService::SupportedLocaleFor(const Localization::Locale& locale) const {
    if (SupportedLocales.empty()) return locale;
    // The chain is the outer loop, so closeness to the wanted locale outranks the order of
    // SupportedLocales: "zh-Hant-TW" with "zh" and "zh-Hant" supported gives "zh-Hant".
    for (const auto& entry : GetFallbacks(locale))
        for (const auto& supported : SupportedLocales)
            if (TableSameLocaleId(supported.ID, entry.ID)) return supported;
    return std::nullopt;
}

void TableLocalizationService::SetLocale(const Localization::Locale& locale) {
    const auto chosen = SupportedLocaleFor(locale);
    // A refused switch leaves the current locale and its texts as they were and raises no event.
    if (!chosen) {
        Detamsel::LogErrorFormat(kTableLocalizationLogTag,
                                 "Locale unsupported: \"{0}\". Fallback cannot be determined.", locale.ID);
        return;
    }
    if (chosen->ID != locale.ID)
        Detamsel::LogWarningFormat(kTableLocalizationLogTag, "Locale unsupported: \"{0}\". Using fallback: \"{1}\".",
                                   locale.ID, chosen->ID);
    CurrentLocale = *chosen;
    if (ReadsTables) ReadTables(*chosen);
    Detamsel::LogFormat(kTableLocalizationLogTag, "Locale set: \"{0}\".", chosen->ID);
    // Raised last, so a handler that asks for the locale or a text already gets the new ones.
    LocaleUpdated.Invoke(*chosen);
}

void TableLocalizationService::ReadTables(const Localization::Locale& locale) {
    // Texts filled in code go too; after a switch with ReadsTables only those from the tables
    // remain.
    Texts.clear();
    const auto chain = GetFallbacks(locale);
    // Walked from the back, so a more specific table overwrites the general one: "en-US" replaces
    // the keys it shares with "en", and keys found only in "en" stay.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        std::string path(TABLES_FOLDER);
        path.append("/").append(it->ID).append("/").append(TABLE_NAME);
        for (auto& [key, text] : ReadTable(path)) Texts[key] = std::move(text);
    }
}

}  // namespace Tamsel::Localization
