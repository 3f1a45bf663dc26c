// A localization service over a fixed table of texts and locales.
// Stand-in: the localization package, with its text tables per language and its locale choice.
// Whoever registers it fills the table and the locales in code; the locale
// setters only store what they are given.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/content/localization/ILocalizationService.h"

namespace Tamsel::Localization {

class TableLocalizationService : public ILocalizationService {
public:
    std::optional<Localization::Locale> CurrentLocale;      // the locale of the texts
    std::optional<Localization::Locale> DeviceLocale;       // the device's own locale
    std::optional<Localization::Locale> UserLocale;         // the user's choice
    std::map<std::string, std::string, std::less<>> Texts;  // the current locale's texts by key

    std::optional<Localization::Locale> Locale() const override { return CurrentLocale; }
    std::optional<Localization::Locale> SystemLocale() const override { return DeviceLocale; }
    std::string GetText(std::string_view key, std::string_view defaultValue) const override {
        auto found = Texts.find(key);
        return found == Texts.end() ? std::string(defaultValue) : found->second;
    }
    void SetLocale(const Localization::Locale& locale) override { CurrentLocale = locale; }
    std::optional<Localization::Locale> PreferredLocale() const override { return UserLocale; }
    void SetPreferredLocale(const Localization::Locale& locale) override { UserLocale = locale; }
};

}  // namespace Tamsel::Localization
