// The localization service the localization module registers in
// CoreServices: the current locale, the device's own locale, the locale the
// user prefers, the texts of the current locale by key, the fonts that
// replace authored fonts per locale, and the event of every locale change.
// Callers keep their key or default when no service is registered.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "framework/content/localization/Locale.h"
#include "framework/content/localization/LocalizedFont.h"

namespace Engine {
class Font;
}

namespace Tamsel::Localization {

class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// Raised after the locale changed, with the new locale.
    Tamsel::Event<Localization::Locale> LocaleUpdated;

    /// The current locale, when one is set.
    virtual std::optional<Localization::Locale> Locale() const = 0;
    /// The device's locale, when it is known.
    virtual std::optional<Localization::Locale> SystemLocale() const = 0;
    /// The key's text in the current locale; `defaultValue` when it has none.
    virtual std::string GetText(std::string_view key, std::string_view defaultValue) const = 0;
    /// The font that replaces `font` for the locale: the first record of the
    /// locale's fallback chain (the locale first) that replaces any font or
    /// lists `font`; none when no record fits. A missing locale raises
    /// ArgumentNullException ("locale").
    virtual std::optional<LocalizedFont> GetFont(const std::optional<Localization::Locale>& locale,
                                                 const Engine::Font* font) const = 0;

    /// The locale's fallback chain, the locale first.
    virtual std::vector<Localization::Locale> GetFallbacks(const Localization::Locale& locale) const = 0;
    /// The locale used when neither the user nor the device names a supported one.
    virtual std::optional<Localization::Locale> DefaultLocale() const { return std::nullopt; }
    /// The locales the app has texts for.
    virtual std::vector<Localization::Locale> SupportedLocales() const { return {}; }
    /// The amount as currency of the locale, as the platform formats it; none where it cannot.
    virtual std::optional<std::string> FormatCurrency(const std::optional<Localization::Locale>& /*locale*/,
                                                      double /*amount*/) const {
        return std::nullopt;
    }

    /// Makes the locale current. A service whose locale is fixed keeps its own.
    virtual void SetLocale(const Localization::Locale& /*locale*/) {}
    /// The locale the user chose, when one was chosen.
    virtual std::optional<Localization::Locale> PreferredLocale() const { return std::nullopt; }
    /// Records the user's choice. A service whose locale is fixed ignores it.
    virtual void SetPreferredLocale(const Localization::Locale& /*locale*/) {}
};

}  // namespace Tamsel::Localization
