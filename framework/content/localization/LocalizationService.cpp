/*
 * Keeps one current locale and one merged text table in step with the configuration and the stored
 * preference. A configuration update or a finished cloud read leads to Refresh, which picks a
 * candidate and hands it to SetLocale; that narrows it to a supported locale, rebuilds the table
 * and then tells the listeners. Text lookups read the finished table, whereas font lookups walk
 * the fallback chain on each call.
 */
#include "framework/content/localization/LocalizationService.h"

#include "framework/content/localization/XmlContentProvider.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/cloud/ICloudSaving.h"

namespace Tamsel::Localization::Services {

using ConfigurationDelegate = Tamsel::Delegate<void(Tamsel::Configurations::DynamicConfiguration*)>;

// The null configuration makes the main constructor create its own and load it.
LocalizationService::LocalizationService(const std::vector<LocalizedFont>& fonts)
    : LocalizationService(fonts, nullptr, Interop::CreatePlatformInterop()) {}

LocalizationService::LocalizationService(const std::vector<LocalizedFont>& fonts,
                                         std::shared_ptr<Configurations::LocalizationConfiguration> configuration,
                                         std::unique_ptr<Interop::IInterop> platform)
    : _platform(std::move(platform)) {
    _processors.push_back(std::make_unique<Processors::SegmentationProcessor>());
    _contentProviders.push_back(std::make_unique<IO::XmlContentProvider>());
    _contentProviders.push_back(std::make_unique<IO::JsonContentProvider>());
    // Set replaces an earlier record, so the last font listed for a locale wins.
    for (const LocalizedFont& font : fonts)
        for (const Localization::Locale& locale : font.Locales)
            if (!locale.ID.empty()) _fonts.Set(locale, font);

    // Noted before the move below, which leaves the parameter null.
    const bool given = configuration != nullptr;
    _configuration =
        given ? std::move(configuration)
              : Tamsel::Configurations::DynamicConfiguration::Create<Configurations::LocalizationConfiguration>();
    // Subscribed before Load, so an update raised during it already chooses a locale. A given
    // configuration is not loaded here, hence the direct Refresh.
    _configuration->Updated.Add(ConfigurationDelegate(this, &LocalizationService::OnConfigurationUpdated));
    if (given)
        Refresh(false);
    else
        _configuration->Load();

    if (auto cloud = Core::CoreServices::Get<Saving::Cloud::ICloudSaving>()) {
        cloud->ReadComplete().Add(Tamsel::Delegate<void()>(this, &LocalizationService::OnCloudReadComplete));
        // Held weakly, so this service does not prolong the life of cloud saving; the destructor
        // unsubscribes only if it still exists.
        _cloudSaving = cloud;
    }
}

LocalizationService::~LocalizationService() {
    _configuration->Updated.Remove(ConfigurationDelegate(this, &LocalizationService::OnConfigurationUpdated));
    if (auto cloud = _cloudSaving.lock())
        cloud->ReadComplete().Remove(Tamsel::Delegate<void()>(this, &LocalizationService::OnCloudReadComplete));
}

void LocalizationService::OnConfigurationUpdated(Tamsel::Configurations::DynamicConfiguration*) { Refresh(false); }

void LocalizationService::OnCloudReadComplete() { Refresh(true); }

// Takes the first candidate with a supported fallback: if the preference "fr" has none and the
// system's "de-AT" leads to a supported "de", the locale becomes "de". If no candidate qualifies,
// the locale and texts stay as they are.
void LocalizationService::Refresh(bool save) {
    const std::optional<Localization::Locale> preferred = PreferredLocale();
    const std::optional<Localization::Locale> candidates[] = {preferred, SystemLocale(), DefaultLocale()};
    for (const auto& candidate : candidates) {
        if (!candidate) continue;
        const auto supported = GetSupportedLocale(*candidate);
        if (!supported) continue;
        // Only an absent preference is filled in; one that is stored but unsupported is left
        // alone.
        if (!preferred && save) SetPreferredLocale(*supported);
        SetLocale(*candidate);  // the switch narrows it again, with its warning
        return;
    }
}

// The result is the chain's entry, so its ID may differ in case from the one in the supported
// list.
std::optional<Localization::Locale> LocalizationService::GetSupportedLocale(const Localization::Locale& locale) const {
    for (const auto& entry : GetFallbacks(locale))
        if (_configuration->IsSupported(entry)) return entry;
    return std::nullopt;
}

void LocalizationService::SetLocale(const Localization::Locale& locale) {
    const auto supported = GetSupportedLocale(locale);
    if (!supported) {
        Detamsel::LogErrorFormat(LogTag, "Locale unsupported: \"{0}\". Fallback cannot be determined.", locale.ID);
        return;
    }
    if (supported->ID != locale.ID)
        Detamsel::LogWarningFormat(LogTag, "Locale unsupported: \"{0}\". Using fallback: \"{1}\".", locale.ID,
                                   supported->ID);
    Localization::Locale current(supported->Language, supported->Region, supported->Script);
    _locale = current;
    // Built before LocaleUpdated is raised, so listeners that ask for texts get those of the new
    // locale.
    BuildContent(current);
    Detamsel::LogFormat(LogTag, "Locale set: \"{0}\".", current.ID);
    LocaleUpdated.Invoke(current);
}

void LocalizationService::BuildContent(const Localization::Locale& locale) {
    StringTable content;
    const auto merge = [&content](std::optional<StringTable> strings) {
        if (!strings) return;
        for (auto& [key, text] : *strings) content[key] = std::move(text);
    };
    const auto chain = GetFallbacks(locale);
    // Walked from the last fallback to the locale itself, since a later merge overwrites equal
    // keys. Overrides follow each provider and so win within their own locale, but a "de-AT" file
    // text still replaces a "de" override.
    for (auto entry = chain.rbegin(); entry != chain.rend(); ++entry) {
        for (const auto& provider : _contentProviders) {
            merge(provider->GetFolderStrings(*entry, StringsFileName));
            merge(_configuration->GetOverrides(*entry));
        }
    }
    // Replaced as a whole, so no key of the previous locale survives.
    _content = std::move(content);
}

std::optional<Localization::Locale> LocalizationService::DefaultLocale() const { return _configuration->DefaultLocale; }

std::vector<Localization::Locale> LocalizationService::SupportedLocales() const {
    return _configuration->SupportedLocales;
}

std::optional<Localization::Locale> LocalizationService::SystemLocale() const {
    return _platform ? _platform->CurrentLocale() : std::nullopt;
}

std::optional<std::string> LocalizationService::FormatCurrency(const std::optional<Localization::Locale>& locale,
                                                               double amount) const {
    // Checked before the platform, so a missing locale throws even where there is no platform to
    // format with.
    if (!locale) throw ArgumentNullException("locale");
    return _platform ? _platform->FormatCurrency(locale, amount) : std::nullopt;
}

std::vector<Localization::Locale> LocalizationService::GetFallbacks(const Localization::Locale& locale) const {
    return _configuration->GetFallbacks(locale);
}

std::optional<LocalizedFont> LocalizationService::GetFont(const std::optional<Localization::Locale>& locale,
                                                          const Engine::Font* font) const {
    if (!locale) throw ArgumentNullException("locale");
    for (const auto& entry : GetFallbacks(*locale)) {
        const auto* record = _fonts.Find(entry.ID);
        // A record that does not replace this font does not end the search; a less specific locale
        // may still supply one.
        if (record && *record && (*record)->Replaces(font)) return **record;
    }
    return std::nullopt;
}

std::optional<std::string> LocalizationService::FindText(std::string_view key) const {
    if (!_content) return std::nullopt;
    const auto found = _content->find(key);
    if (found == _content->end()) return std::nullopt;
    // Processors work on a copy at each lookup, leaving the table's text as it was merged.
    std::string text = found->second;
    for (const auto& processor : _processors)
        if (processor->IsSupported(_locale)) text = processor->Process(std::move(text));
    return text;
}

// The default is returned as given, without passing through the processors.
std::string LocalizationService::GetText(std::string_view key, std::string_view defaultValue) const {
    if (auto text = FindText(key)) return std::move(*text);
    return std::string(defaultValue);
}

}  // namespace Tamsel::Localization::Services
