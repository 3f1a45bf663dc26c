#include "framework/content/localization/TableLocalizationService.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "framework/content/localization/LocalizationSettings.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Localization {

namespace {
constexpr std::string_view kLocalizationLogTag = "Localization";
constexpr std::string_view kSymbolForSpace = "\xE2\x90\xA0";  // U+2420, the authored word marker
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";  // U+200B

bool TableSameLocaleId(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

/// Languages whose texts mark word boundaries with U+2420.
bool TableSegmentsWords(const std::optional<Locale>& locale) {
    if (!locale) return false;
    const std::string language = locale->Language();
    return language == "ja" || language == "ko" || language == "th" || language == "zh";
}

std::string TableReplaceWordMarkers(std::string text) {
    for (std::size_t at = text.find(kSymbolForSpace); at != std::string::npos;
         at = text.find(kSymbolForSpace, at + kZeroWidthSpace.size()))
        text.replace(at, kSymbolForSpace.size(), kZeroWidthSpace);
    return text;
}
}  // namespace

std::shared_ptr<TableLocalizationService> TableLocalizationService::FromResources(
    const LocalizationSettings& settings) {
    auto service = std::make_shared<TableLocalizationService>();
    service->Fonts = settings.Fonts;
    service->SupportedLocales = settings.SupportedLocales;
    service->ReadsTables = true;
    service->SetLocale(settings.DefaultLocale);
    return service;
}

std::vector<Locale> TableLocalizationService::GetFallbacks(const Localization::Locale& locale) {
    std::vector<Localization::Locale> chain{locale};
    auto add = [&chain](const std::string& id) {
        auto parsed = Locale::Parse(id);
        if (!parsed) return;
        for (const auto& entry : chain)
            if (entry.ID == parsed->ID) return;
        chain.push_back(*parsed);
    };
    const std::string language = locale.Language();
    const std::string script = locale.Script();
    const std::string region = locale.RegionTag();
    if (!script.empty()) add(language + "-" + script);
    if (!region.empty()) add(language + "-" + region);
    add(language);
    return chain;
}

std::map<std::string, std::string, std::less<>> TableLocalizationService::ReadTable(std::string_view path) {
    std::map<std::string, std::string, std::less<>> texts;
    const auto text = Engine::Resources::LoadText(path);
    if (!text) return texts;
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        Detamsel::LogErrorFormat(kLocalizationLogTag,
                                 "The text table \"{0}\" is not a JSON object of texts; it is skipped.", path);
        return texts;
    }
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            Detamsel::LogWarningFormat(kLocalizationLogTag, "The text table \"{0}\" holds no text for \"{1}\".", path,
                                       key);
            continue;
        }
        texts[key] = value.get<std::string>();
    }
    return texts;
}

std::string TableLocalizationService::GetText(std::string_view key, std::string_view defaultValue) const {
    auto found = Texts.find(key);
    if (found == Texts.end()) return std::string(defaultValue);
    return TableSegmentsWords(CurrentLocale) ? TableReplaceWordMarkers(found->second) : found->second;
}

std::optional<LocalizedFont> TableLocalizationService::GetFont(const std::optional<Localization::Locale>& locale,
                                                               const Engine::Font* font) const {
    if (!locale) throw ArgumentNullException("locale");
    for (const auto& entry : GetFallbacks(*locale)) {
        const LocalizedFont* record = nullptr;
        for (const auto& candidate : Fonts)
            for (const auto& candidateLocale : candidate.Locales)
                if (TableSameLocaleId(candidateLocale.ID, entry.ID)) record = &candidate;
        if (record && record->Replaces(font)) return *record;
    }
    return std::nullopt;
}

std::optional<Locale> TableLocalizationService::SupportedLocaleFor(const Localization::Locale& locale) const {
    if (SupportedLocales.empty()) return locale;
    for (const auto& entry : GetFallbacks(locale))
        for (const auto& supported : SupportedLocales)
            if (TableSameLocaleId(supported.ID, entry.ID)) return supported;
    return std::nullopt;
}

void TableLocalizationService::SetLocale(const Localization::Locale& locale) {
    const auto chosen = SupportedLocaleFor(locale);
    if (!chosen) {
        Detamsel::LogErrorFormat(kLocalizationLogTag, "Locale unsupported: \"{0}\". Fallback cannot be determined.",
                                 locale.ID);
        return;
    }
    if (chosen->ID != locale.ID)
        Detamsel::LogWarningFormat(kLocalizationLogTag, "Locale unsupported: \"{0}\". Using fallback: \"{1}\".",
                                   locale.ID, chosen->ID);
    CurrentLocale = *chosen;
    if (ReadsTables) ReadTables(*chosen);
    Detamsel::LogFormat(kLocalizationLogTag, "Locale set: \"{0}\".", chosen->ID);
    LocaleUpdated.Invoke(*chosen);
}

void TableLocalizationService::ReadTables(const Localization::Locale& locale) {
    Texts.clear();
    const auto chain = GetFallbacks(locale);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const std::string path = std::string(TABLES_FOLDER) + "/" + it->ID + "/" + std::string(TABLE_NAME);
        for (auto& [key, text] : ReadTable(path)) Texts[key] = std::move(text);
    }
}

}  // namespace Tamsel::Localization
