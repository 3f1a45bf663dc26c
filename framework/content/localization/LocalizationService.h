// The app's localization service: chooses the current locale (the user's
// stored choice, else the device's, else the configured default, always
// narrowed to a supported locale), merges the string files of the locale's
// fallback chain into one table (least specific first; XML, then JSON; the
// file "strings" after the others; the overrides on top), answers texts
// with the caller's default when a key has none, picks replacement fonts
// and formats currency through the platform. It follows the "Localization"
// configuration and, when cloud saving runs, stores the locale in use as
// the preference after the first cloud read when none was stored.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/localization/ContentProviders.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/content/localization/Interop.h"
#include "framework/content/localization/LocalizationConfiguration.h"
#include "framework/content/localization/Localized.h"
#include "framework/content/localization/UserPreferences.h"

namespace Tamsel::Saving::Cloud {
class ICloudSaving;
}

namespace Tamsel::Localization::Services {

class LocalizationService : public ILocalizationService {
public:
    static constexpr std::string_view LogTag = "Localization";
    static constexpr std::string_view StringsFileName = "strings";

    /// Builds the service over the font records and loads the configuration
    /// (which normally chooses the locale at once).
    explicit LocalizationService(const std::vector<LocalizedFont>& fonts);
    /// As above over a configuration the caller made (tests, tools); its document is read already.
    LocalizationService(const std::vector<LocalizedFont>& fonts,
                        std::shared_ptr<Configurations::LocalizationConfiguration> configuration,
                        std::unique_ptr<Interop::IInterop> platform);
    ~LocalizationService() override;
    LocalizationService(const LocalizationService&) = delete;
    LocalizationService& operator=(const LocalizationService&) = delete;

    std::optional<Localization::Locale> Locale() const override { return _locale; }
    /// Switches to the supported locale for `locale` (logged error and no change when there is none).
    void SetLocale(const Localization::Locale& locale) override;
    std::optional<Localization::Locale> DefaultLocale() const override;
    std::vector<Localization::Locale> SupportedLocales() const override;
    std::optional<Localization::Locale> SystemLocale() const override;
    std::optional<Localization::Locale> PreferredLocale() const override { return _userPreferences.PreferredLocale(); }
    void SetPreferredLocale(const Localization::Locale& locale) override {
        _userPreferences.SetPreferredLocale(locale);
    }
    std::optional<std::string> FormatCurrency(const std::optional<Localization::Locale>& locale,
                                              double amount) const override;
    std::vector<Localization::Locale> GetFallbacks(const Localization::Locale& locale) const override;
    std::optional<LocalizedFont> GetFont(const std::optional<Localization::Locale>& locale,
                                         const Engine::Font* font) const override;
    std::string GetText(std::string_view key, std::string_view defaultValue) const override;
    /// The text, or none when the key has none.
    std::optional<std::string> FindText(std::string_view key) const;

    /// Chooses the locale again; `save` stores it as the preference when none is stored.
    void Refresh(bool save);
    /// The supported locale for `locale`: itself, else the first supported of its chain.
    std::optional<Localization::Locale> GetSupportedLocale(const Localization::Locale& locale) const;
    const std::shared_ptr<Configurations::LocalizationConfiguration>& Configuration() const { return _configuration; }

private:
    void OnConfigurationUpdated(Tamsel::Configurations::DynamicConfiguration* configuration);
    void OnCloudReadComplete();
    void BuildContent(const Localization::Locale& locale);

    std::shared_ptr<Configurations::LocalizationConfiguration> _configuration;
    Assets::Localized<std::optional<LocalizedFont>> _fonts;
    std::unique_ptr<Interop::IInterop> _platform;
    std::vector<std::unique_ptr<Processors::ITextProcessor>> _processors;
    std::vector<std::unique_ptr<IO::IContentProvider>> _contentProviders;
    Configurations::UserPreferences _userPreferences;
    std::optional<StringTable> _content;
    std::optional<Localization::Locale> _locale;
    std::weak_ptr<Saving::Cloud::ICloudSaving> _cloudSaving;
};

}  // namespace Tamsel::Localization::Services

namespace Tamsel::Localization {
using Services::LocalizationService;
}
