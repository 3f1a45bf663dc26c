// A localization service over tables of texts given in code, for tools and
// tests that need a fixed set of texts without the configured service.
// Filled in code (Texts, the locales) it answers from what it is given; when
// asked to (ReadsTables) it reads, at every locale switch, the JSON text
// tables "Configs/Localization/<locale id>/strings" of the locale's derived
// fallback chain, the least specific first.
// Texts of Japanese, Korean, Thai and Chinese have their visible word
// markers (U+2420) turned into zero-width spaces, where lines may break.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/localization/ILocalizationService.h"

namespace Tamsel::Localization {

class TableLocalizationService : public ILocalizationService {
public:
    /// Where the text tables of a locale are: this folder, the locale's id, "strings".
    static constexpr std::string_view TABLES_FOLDER = "Configs/Localization";
    static constexpr std::string_view TABLE_NAME = "strings";

    std::optional<Localization::Locale> CurrentLocale;      // the locale of the texts
    std::optional<Localization::Locale> DeviceLocale;       // the device's own locale
    std::optional<Localization::Locale> UserLocale;         // the user's choice
    std::map<std::string, std::string, std::less<>> Texts;  // the current locale's texts by key
    std::vector<LocalizedFont> Fonts;                       // font replacements; a later one wins per locale
    std::vector<Localization::Locale> SupportedLocales;     // empty: any locale is taken as it is
    bool ReadsTables = false;                               // a switch reads the new locale's text tables

    /// The locale, then its language with script, with region, and alone
    /// ("zh-Hant-TW", "zh-Hant", "zh-TW", "zh").
    static std::vector<Localization::Locale> DerivedFallbacks(const Localization::Locale& locale);
    /// The texts of one table resource; empty (logged) when it is missing or
    /// not an object of texts; entries that are not texts are skipped.
    static std::map<std::string, std::string, std::less<>> ReadTable(std::string_view path);

    std::vector<Localization::Locale> GetFallbacks(const Localization::Locale& locale) const override {
        return DerivedFallbacks(locale);
    }
    std::optional<Localization::Locale> Locale() const override { return CurrentLocale; }
    std::optional<Localization::Locale> SystemLocale() const override { return DeviceLocale; }
    std::string GetText(std::string_view key, std::string_view defaultValue) const override;
    std::optional<LocalizedFont> GetFont(const std::optional<Localization::Locale>& locale,
                                         const Engine::Font* font) const override;
    /// Switches to the locale, or to the first supported one of its chain
    /// (warned); an unsupported locale without one is refused (logged). Reads
    /// the tables when asked to and raises LocaleUpdated.
    void SetLocale(const Localization::Locale& locale) override;
    std::optional<Localization::Locale> PreferredLocale() const override { return UserLocale; }
    void SetPreferredLocale(const Localization::Locale& locale) override { UserLocale = locale; }

private:
    std::optional<Localization::Locale> SupportedLocaleFor(const Localization::Locale& locale) const;
    void ReadTables(const Localization::Locale& locale);
};

}  // namespace Tamsel::Localization
