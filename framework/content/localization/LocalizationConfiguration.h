// The remote-configurable settings of localization: the "Localization"
// document (the default locale, the supported locales, the locale
// fallbacks and the custom fallbacks) and the text overrides
// "LocalizationOverrides" (locale ID to key to text). Until a document is
// read nothing is supported.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/content/localization/ContentProviders.h"

namespace Tamsel::Localization::Configurations {

class OverridesConfiguration : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "LocalizationOverrides";

    std::string_view Key() const override { return ConfigurationKey; }
    /// Reads the document's locales (":hash" dropped); an empty document keeps the previous content.
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;
    /// Reads an overrides document given as text; false (logged) when it is no object of objects.
    bool LoadFromText(std::string_view text);
    /// The texts of the locale ID, HTML-decoded; none when the ID is empty or has none.
    std::optional<StringTable> Get(std::string_view localeID) const;

private:
    std::map<std::string, StringTable, std::less<>> _content;
};

class LocalizationConfiguration : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "Localization";
    struct Keys {
        static constexpr std::string_view DefaultLocale = "DefaultLocale";
        static constexpr std::string_view SupportedLocales = "SupportedLocales";
        static constexpr std::string_view LocaleFallbacks = "LocaleFallbacks";
        static constexpr std::string_view CustomFallbacks = "CustomFallbacks";
    };
    /// The declared defaults; nothing applies them at run time.
    struct Defaults {
        static constexpr std::string_view DefaultLocale = "en";
        static constexpr std::string_view SupportedLocale = "en";
    };

    std::optional<Locale> DefaultLocale;
    std::vector<Locale> SupportedLocales;                             // an unparsed entry is empty
    std::map<std::string, std::string, std::less<>> LocaleFallbacks;  // locale ID to the next, followed as a chain
    std::map<std::string, std::string, std::less<>> CustomFallbacks;  // locale ID to an extra locale ID
    std::shared_ptr<OverridesConfiguration> Overrides;

    std::string_view Key() const override { return ConfigurationKey; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;
    /// Reads a "Localization" document given as text; false (logged) when it
    /// is no object or has no "SupportedLocales" list, leaving the fields as they were.
    bool LoadFromText(std::string_view text);

    /// The locale, then the locales its fallback map leads to, its language
    /// with script, with region and alone, then the custom fallbacks; each locale once.
    std::vector<Locale> GetFallbacks(const Locale& locale) const;
    /// Whether a supported locale has the locale's ID (case ignored).
    bool IsSupported(const Locale& locale) const;
    /// The overrides of the locale's ID, or none.
    std::optional<StringTable> GetOverrides(const Locale& locale) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOverridesUpdated(Tamsel::Configurations::DynamicConfiguration* configuration);
};

}  // namespace Tamsel::Localization::Configurations
