// The locale IDs a voice-over looks its clip up under: the current locale's
// fallback chain of the localization service (the locale first), and the
// current locale's own ID. Both are empty without a localization service or
// without a current locale.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/content/localization/Locale.h"

namespace Tamsel::Audio::Voiceovers::Assets::VoiceoverLocales {

/// The IDs of the current locale's fallback chain, in order, without empty ones.
std::vector<std::string> FallbackLocaleIdentifiers();
/// The current locale's ID; none without a service or a current locale.
std::optional<std::string> ActiveLocaleID();
/// The current locale; none without a service or a current locale.
std::optional<Localization::Locale> ActiveLocale();
/// The fallback chain of a locale (the locale first); only the locale without a service.
std::vector<Localization::Locale> FallbacksOf(const Localization::Locale& locale);

}  // namespace Tamsel::Audio::Voiceovers::Assets::VoiceoverLocales
