/*
 * Asks the localization service for the current locale and its fallback chain and reduces them to
 * IDs where a caller needs only those. The service is looked up on each call and nothing is cached
 * here, so a locale change shows on the next request.
 */
#include "framework/audio/voiceovers/assets/VoiceoverLocales.h"

#include <memory>

#include "framework/content/localization/ILocalizationService.h"
#include "framework/content/localization/Locale.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Audio::Voiceovers::Assets::VoiceoverLocales {

namespace {

std::shared_ptr<Localization::ILocalizationService> VoiceoverLocalizationService() {
    std::shared_ptr<Localization::ILocalizationService> service;
    if (!Core::CoreServices::TryGet(service)) return nullptr;
    return service;
}

}  // namespace

std::optional<Localization::Locale> ActiveLocale() {
    const auto service = VoiceoverLocalizationService();
    if (service == nullptr) return std::nullopt;
    return service->Locale();
}

std::optional<std::string> ActiveLocaleID() {
    const std::optional<Localization::Locale> locale = ActiveLocale();
    if (!locale) return std::nullopt;
    return locale->ID;
}

std::vector<Localization::Locale> FallbacksOf(const Localization::Locale& locale) {
    const auto service = VoiceoverLocalizationService();
    // A one-entry list lets the caller still search under the locale itself.
    if (service == nullptr) return {locale};
    return service->GetFallbacks(locale);
}

std::vector<std::string> FallbackLocaleIdentifiers() {
    std::vector<std::string> ids;
    const std::optional<Localization::Locale> locale = ActiveLocale();
    if (!locale) return ids;
    for (const Localization::Locale& fallback : FallbacksOf(*locale))
        if (!fallback.ID.empty()) ids.push_back(fallback.ID);
    return ids;
}

}  // namespace Tamsel::Audio::Voiceovers::Assets::VoiceoverLocales
